/*
 * Runs the launch pad's coin sign and the skyway. The sign keeps its own count, which each update
 * moves toward the player's balance, and rewrites its label when the rounded number changes. The
 * skyway has no main sprite; it stretches a repeated mesh and tints it itself.
 */
#include "game/park/props/SpaceProps.h"

#include "framework/mesh/FRepeatMeshSprite.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/ui/widgets/DualLabel.h"
#include "game/ui/widgets/GoToColor.h"
#include "game/ui/widgets/SimpleButton.h"

namespace {

/// The share of the way to the balance that the sign covers in a frame.
constexpr double COUNTING_RATE = 0.1;

void OpenStore() {
    if (Core::settingsData->toddlerModeOn)
        KJUtils::ShowDisabledForToddler();
    else
        KJUtils::ShowStore();
}

} // namespace

SpaceCoinSignEntity::SpaceCoinSignEntity(EntityArea* area, float startX, float startY)
    : CollidableEntity({.spritePath = "Region/LaunchPad/moon_sign", .rect = {-24, -5, 48, 9}}, area, startX, startY),
      _label(holder->AddNew<DualLabel>(KJFonts::SMALL_BOLD, "", KJColors::SPACECOIN, KJColors::SPACECOIN_SHADOW)),
      _displayCoins(Core::playerData->spaceCoins) {
    _label->SetPosition(0.5f, 13);
    ShowCoins();
    AddTapArea(55, 27, 10, SimpleButtonColor::Blue)->SignalTap.Connect(&OpenStore);
}

void SpaceCoinSignEntity::Update() {
    CollidableEntity::Update();
    const auto shown = std::llrint(_displayCoins);
    // Covers a tenth of the remaining gap: from 100 toward 200 it goes to 110, then 119.
    _displayCoins += (Core::playerData->spaceCoins - _displayCoins) * COUNTING_RATE;
    if (std::llrint(_displayCoins) != shown)
        ShowCoins();
}

void SpaceCoinSignEntity::ShowCoins() {
    _label->SetText(KJUtils::Commafy(std::llrint(_displayCoins)) + KJFonts::SPACECOIN_WITH_SPACE);
}

SpaceSkywayEntity::SpaceSkywayEntity(EntityArea* area, float startX, float startY, float drawWidth)
    : CollidableEntity({.rect = {-2, -12, drawWidth + 4, 24}}, area, startX, startY),
      _sprite(holder->AddNew<FRepeatMeshSprite>("Region/HoldingPen/skyway", drawWidth, 30)) {
    _sprite->SetAnchor(0, 0.5f);
}

void SpaceSkywayEntity::UpdateMode(float duration) {
    // The mesh is not registered with `AddTinted`, so its colour is changed here, over the given
    // duration.
    GoToColor(_sprite, duration, tint());
}
