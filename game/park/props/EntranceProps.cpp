/*
 * Drives the entrance's moving and tappable props. The fountain cycles through three atlas
 * elements that it looks up when built. The arch lays its letters over an unlit sign, and in a
 * party its updates pass the light from one letter to the next until the mode change puts it out.
 * The toy stand only adds a tap area, which leads to the shop panel or, without animals, to an
 * alert.
 */
#include "game/park/props/EntranceProps.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/records/VivarData.h"
#include "game/park/entities/Cadence.h"
#include "game/park/props/EntranceCD.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/SimpleButton.h"

namespace {

constexpr int FRAMES_PER_SPLASH = 6;
// The order here is the order in which the light runs, and the index into the arch's sprites.
constexpr std::array LETTERS{"G", "R0", "O0", "O1", "V0", "A0", "V1", "I", "V2", "A1", "R1"};
constexpr float LETTER_FADE_SECONDS = 0.15f;
constexpr float SECONDS_PER_LETTER = 0.25f;

FAtlasElement* FountainFrame(int index) {
    return Vexlo::atlasManager->GetElementWithName(fmt::format("Region/Entrance/fountain/fountain_{}", index));
}

void OpenBallShop() {
    if (Core::vivarData->GetVivarAnimalCount() > 0)
        Core::panelManager->ShowPanel(PanelType::ToyConfig);
    else
        Core::popupManager->Show<AlertPopup>(
            "No Animals", "You don't have any animals\nyet. Check back later once\nyou have rescued some\nanimals!",
            110.0f, CanCancel::No);
}

} // namespace

FountainEntity::FountainEntity(EntityArea* area, float startX, float startY)
    : CollidableEntity(EntranceCD::fountainCD, area, startX, startY),
      _frameElements{FountainFrame(0), FountainFrame(1), FountainFrame(2)} {}

void FountainEntity::Update() {
    CollidableEntity::Update();
    // The step is counted up before use because the first picture already shows: the fountain goes
    // on with 1, 2, 0.
    if (IsEveryNthFrame(FRAMES_PER_SPLASH))
        mainSprite->SetElement(_frameElements[++_frame % _frameElements.size()]);
}

ArchEntity::ArchEntity(EntityArea* area, float startX, float startY)
    : CollidableEntity(EntranceCD::archCD, area, startX, startY) {
    AddTinted(AddToSign("sign_off"));
    // Letters start transparent and are not registered as tinted or as lights, so only
    // `LightLetter` changes how they look.
    for (const char* letter : LETTERS)
        _groovaLetters.emplace_back(AddToSign(letter))->SetAlpha(0);
}

FSprite* ArchEntity::AddToSign(std::string_view name) {
    auto* sprite = holder->AddNew<FSprite>(fmt::format("Region/Entrance/arch/{}", name));
    sprite->SetY(40);
    return sprite;
}

// Narrows the choice to two tints: any mode other than the party counts as normal.
Color ArchEntity::tint() const {
    return TintFor(isGroovaing() ? PenMode::Groovaing : PenMode::Normal);
}

void ArchEntity::Update() {
    CollidableEntity::Update();
    if (!isGroovaing())
        return;
    _timeToPulse -= DeltaTime();
    if (_timeToPulse < 0) {
        // Adding rather than resetting keeps the overshoot, so the pace stays even. The timer
        // starts at 0, so the first party update with time passing lights a letter.
        _timeToPulse += SECONDS_PER_LETTER;
        // From -1 this gives 0, the first letter; from 10, the last of the eleven, it wraps to 0
        // again.
        LightLetter((_curGroovaLetter + 1) % static_cast<int>(LETTERS.size()));
    }
}

void ArchEntity::UpdateMode(float duration) {
    CollidableEntity::UpdateMode(duration);
    if (!isGroovaing())
        LightLetter(-1);
}

// Fades the old letter out while the new one fades in. With no letter lit, an index of -1 changes
// nothing.
void ArchEntity::LightLetter(int index) {
    if (_curGroovaLetter >= 0)
        Tweens::To(_groovaLetters[_curGroovaLetter], LETTER_FADE_SECONDS).alpha(0);
    _curGroovaLetter = index;
    if (index >= 0)
        Tweens::To(_groovaLetters[index], LETTER_FADE_SECONDS).alpha(1);
}

ToyStandEntity::ToyStandEntity(EntityArea* area, float startX, float startY)
    : CollidableEntity({.spritePath = "Toys/ToyStand", .rect = {-23, -2, 46, 45}, .anchor = {0.5f, 0}}, area, startX,
                       startY) {
    AddTapArea(48, 48, 18, SimpleButtonColor::Blue)->SignalTap.Connect(&OpenBallShop);
}
