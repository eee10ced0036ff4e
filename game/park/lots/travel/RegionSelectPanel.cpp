/*
 * Lists the regions of one way of travel and gives each a button with an info button to its left.
 * SetupRegions walks the list in order: unlocked regions can be chosen as the destination, the
 * first locked one offers its vehicle for sale, and those after it are disabled. A choice is
 * written straight to the player's data, and the lot picks it up on its next update. Both a choice
 * and an offer close the panel.
 */
#include "game/park/lots/travel/RegionSelectPanel.h"

#include "framework/sprites/FSliceSprite.h"
#include "framework/text/FLabel.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/park/lots/travel/RegionInfoPopup.h"
#include "game/park/lots/travel/VehiclePopup.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr float ROW_HEIGHT = 27;
/// Neighbouring buttons share their outlines.
constexpr float ROW_STEP = ROW_HEIGHT - 1;

void SetTexts(SimpleButton* row, std::string_view title, std::string_view remark) {
    row->mainLabel->SetText(title);
    // Raises the title to make room for the remark beneath it.
    row->mainLabel->SetY(6);
    Place<DualLabel>(row, {0, -3}, KJFonts::SMALL, remark, KJColors::LIGHT_YELLOW)->SetAlpha(0.9f);
}

} // namespace

RegionSelectPanel::RegionSelectPanel(Travel travel)
    : Panel(travel == Travel::Space ? PanelType::SpaceRegionSelect : PanelType::RegionSelect) {
    Setup(Config::PANEL_WIDTH + 10, Config::HEIGHT - 22);
    Place<DualLabel>(contentContainer, {0, -15}, KJFonts::MEDIUM_BOLD,
                     travel == Travel::Space ? "Choose rescue spacecraft!" : "Choose rescue aircraft!");
    FXPlayer::OpenHangar();
    SetupRegions(travel);
}

void RegionSelectPanel::SetupRegions(Travel travel) {
    const auto& regions =
        travel == Travel::Space ? Core::animalPedia->spaceRegions : Core::animalPedia->standardRegions;
    // The info button takes ROW_STEP of the width. In a panel at least 164 wide a row is 124 wide
    // and spans -49 to 75, and the info button spans -75 to -48, so the pair is centred and
    // overlaps by 1.
    const float rowWidth = std::min(150.0f, width - 14) - ROW_STEP;
    // Becomes true at the first locked region and stays so. If the first of three regions is
    // unlocked, the second sells its vehicle and the third shows just its title, disabled.
    bool isPastLocked = false;
    float y = -39.5f;
    for (RegionData* region : regions) {
        SimpleButton* row = AddButton(region, {ROW_STEP / 2, y}, rowWidth);
        AddInfoButton(row, region, !isPastLocked && region->HasBeenUnlocked());
        if (isPastLocked) {
            row->mainLabel->SetText(region->title);
            row->SetIsEnabled(false);
        } else if (region->HasBeenUnlocked()) {
            OfferDestination(row, region);
        } else {
            OfferVehicle(row, region);
            isPastLocked = true;
        }
        y -= ROW_STEP;
    }
    // The last row ends 27 plus 26 per region below y = 0, so 33 leaves a margin of 6 beneath it.
    EnableScrolling(static_cast<float>(regions.size()) * ROW_STEP + 33 - height);
}

SimpleButton* RegionSelectPanel::AddButton(const RegionData* region, Vector2 position, float buttonWidth) {
    auto* button = Place<SimpleButton>(contentContainer, position, "", buttonWidth, ROW_HEIGHT,
                                       region->theme.simpleButtonColor, TapOn::Release);
    button->effectManager = Core::popupEffectManager;
    return button;
}

void RegionSelectPanel::AddInfoButton(const SimpleButton* row, const RegionData* region, bool isEnabled) {
    SimpleButton* button = AddButton(region, {row->x() - (row->width() + ROW_HEIGHT) / 2 + 1, row->y()}, ROW_HEIGHT);
    Place<FSprite>(button, {0.25f, 0.5f}, "UI/Toast/ToastIcon_Info")->SetAlpha(isEnabled ? 1 : 0.8f);
    button->SetIsEnabled(isEnabled);
    // A locked region can be looked up too: the button looks disabled, but both signals open the
    // same popup.
    button->canTapWhileDisabled = true;

    const auto showInfo = [region] { Core::popupManager->Show<RegionInfoPopup>(region); };
    button->SignalTap.Connect(this, showInfo);
    button->SignalDisabledTap.Connect(this, showInfo);
}

void RegionSelectPanel::OfferDestination(SimpleButton* row, RegionData* region) {
    SetTexts(row, region->title, fmt::format("({} per rescue)", TripPriceText(region)));
    row->SignalTap.Connect(this, [region] {
        // DestinationOf returns a reference, so this assignment changes the stored choice. The way
        // of travel comes from the region itself, so a space region cannot replace the choice for
        // aircraft.
        DestinationOf(TravelTo(region)) = region;
        Core::panelManager->CloseOpenPanels();
    });
}

void RegionSelectPanel::OfferVehicle(SimpleButton* row, RegionData* region) {
    SetTexts(row, "Buy " + region->aircraft.title, fmt::format("(UNLOCKS {})", region->title));
    row->mainLabel->mainLabel->SetColor(KJColors::LIGHT_YELLOW);
    // Whether the row blinks is decided once, as it is built.
    row->SetShouldBlink(region->CheckIsPurchasable());
    row->SignalTap.Connect(this, [region] {
        VehiclePopup::ShowFor(region);
        Core::panelManager->CloseOpenPanels();
    });

    auto* frame = Place<FSliceSprite>(contentContainer, {row->x(), row->y()}, "UI/ButtonSelection", row->width(),
                                      ROW_HEIGHT, 12, 12, 12, 12);
    frame->SetColor({1, 1, 0.5f});
    frame->SetAlpha(0.5f);
}
