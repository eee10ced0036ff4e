/*
 * Builds a popup with a box for each animal listed from a region and two buttons beneath. The
 * boxes are laid out once, in the constructor, from the trophy, freed count and pen that the
 * animal has at that moment. GetGardenTrophy decides whether a box shows a freedom bar or a pen
 * level bar. The info button swaps the popup for an alert, and that alert's OK opens a new popup
 * for the same region.
 */
#include "game/park/lots/garden/FreedomProgressPopup.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/catalogue/AniLevel.h"
#include "game/catalogue/RegionData.h"
#include "game/core/style/Lighten.h"
#include "game/park/lots/garden/GardenTrophy.h"
#include "game/ui/bars/AniLevelBars.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupBorderBox.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/AnimalIcon.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"

using namespace KJColors;

namespace {

constexpr float ROW_HEIGHT = 26;
constexpr Vector2 BUTTON_SIZE{62, 30};

} // namespace

FreedomProgressPopup::FreedomProgressPopup(const RegionData* region) : _region(region) {
    belongsToPark = true;
    // The timeless animal adds one row, so the popup grows by ROW_HEIGHT, from 220 to 246.
    Setup(150, region->isTimelessAvailable ? 220 + ROW_HEIGHT : 220);
    SetY(y() - 10);

    auto* title = Place<MultiDualLabel>(contentContainer, {0, height / 2 - 13});
    title->AddLabel(KJFonts::MEDIUM_BOLD, region->title, POPUP_BROWN, POPUP_BROWN_SHADOW);
    title->AddLabel(KJFonts::MEDIUM, " Freedom Progress", POPUP_BROWN, POPUP_BROWN_SHADOW);
    title->Align(0.5f);

    float rowY = height / 2 - 36;
    for (const AnimalData* animal : region->animalDatas) {
        // Timeless animals are left out until the region offers them, in step with the height
        // chosen above.
        if (animal->rarity != &AnimalRarity::Timeless || region->isTimelessAvailable) {
            CreateAnimalBox(animal, rowY);
            rowY -= ROW_HEIGHT;
        }
    }

    const float buttonY = 21 - height / 2;
    AddButton("Close", BUTTON_SIZE, SimpleButtonColor::Orange, {-33, buttonY})
        ->SignalTap.Connect(this, &Popup::Dismiss);
    AddButton("Info", BUTTON_SIZE, SimpleButtonColor::Blue, {33, buttonY})
        ->SignalTap.Connect(this, &FreedomProgressPopup::ShowInfo);
}

// Fills one row centred on baseY. A full pen counts as a trophy even with nobody freed, so the pen
// level bar appears only while none has been freed and the pen has room.
void FreedomProgressPopup::CreateAnimalBox(const AnimalData* animal, float baseY) {
    FSliceSprite* backing = AddBorderBox(0, baseY, 136, 24);
    backing->SetColor(animal->rarity->lightColor * POPUP_BROWN);
    backing->SetAlpha(PopupBorderBox::ALPHA_UNDER_PALE_TEXT);
    Place<AnimalIcon>(contentContainer, {-57, baseY}, animal);

    auto* line = Place<MultiDualLabel>(contentContainer, {-46, baseY + 5});
    const auto write = [&](Color nameColor, std::string_view status, Color statusColor) {
        line->AddLabel(KJFonts::SMALL_BOLD, ToUpper(animal->title), nameColor, TEXT_SHADOW_LIGHT);
        line->AddLabel(KJFonts::SMALL, " (" + ToUpper(status) + ")", statusColor, TEXT_SHADOW_LIGHT);
        line->Align(0);
    };

    if (const TrophyType* trophy = GetGardenTrophy(animal)) {
        write(Lighten(trophy->color, 0.55f), trophy->title, Lighten(trophy->color, 0.4f, 0.9f));
        Place<AniFreedomLevelBar>(contentContainer, {4, baseY + 1}, animal, animal->GetFreedCount(),
                                  LevelBarMode::Static);
    } else {
        const PenData* pen = Core::vivarData->GetPenForAnimal(animal);
        // An animal without a pen is shown at the level of a count of 0.
        const AniLevel* level = AniLevel::GetLevelForPenCount(pen ? pen->count : 0);
        write({0.9f, 0.9f, 0.9f}, level->title, Lighten(level->color, 0.4f, 0.8f));
        Place<AniMultiLevelBar>(contentContainer, {4, baseY - 3}, pen, true);
    }
}

void FreedomProgressPopup::ShowInfo() {
    Dismiss();
    auto* alert = Core::popupManager->Show<AlertPopup>(
        "Freedom Trophy Info", "You will get better trophies\nas you free more animals\nduring rescues.", 150.0f,
        CanCancel::No);
    // The region pointer is captured instead of this, because the popup has been dismissed by the
    // time OK is tapped.
    alert->OnOk([region = _region] { Core::popupManager->Show<FreedomProgressPopup>(region); });
}
