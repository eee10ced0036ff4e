/*
 * Lists the progress towards a rewind, with the total on top and a grid of regions below. The
 * constructor reads the counts once while it builds the labels, so an open popup doesn't follow
 * later changes. MORE INFO closes it and hands over to the footer's explanation.
 */
#include "game/park/lots/timemachine/TimeMachineStatusPopup.h"

#include "game/catalogue/AnimalPedia.h"
#include "game/park/lots/timemachine/RewindProgress.h"
#include "game/park/lots/timemachine/TimeMachineLotFooter.h"
#include "game/ui/popups/PopupBorderBox.h"
#include "game/ui/widgets/Placing.h"

#include <fmt/format.h>

namespace {

constexpr Color GREEN = QVColor::GetColorFromHex(0x67FF67);
constexpr Color YELLOW = QVColor::GetColorFromHex(0xFFFF56);
constexpr Vector2 STATUS_BUTTON_SIZE{50, 34};
constexpr int COLUMNS = 3;

} // namespace

TimeMachineStatusPopup::TimeMachineStatusPopup() {
    belongsToPark = true;
    Setup(140, 200);
    AddTitle("Time Machine Status");
    AddSummary();
    AddRegions();
    AddButton("CLOSE", STATUS_BUTTON_SIZE, SimpleButtonColor::Orange, {-30, -78})
        ->SignalTap.Connect(this, &Popup::Dismiss);
    AddButton("MORE\nINFO", STATUS_BUTTON_SIZE, SimpleButtonColor::Cyan, {30, -78})
        ->SignalTap.Connect(this, &TimeMachineStatusPopup::ShowMoreInfo);
}

void TimeMachineStatusPopup::AddSummary() {
    AddBorderBox(0, 68, 120, 20)->SetAlpha(PopupBorderBox::ALPHA_UNDER_PALE_TEXT);
    Place<DualLabel>(contentContainer, {0, 72}, KJFonts::MEDIUM_BOLD, RewindProgress().text(), YELLOW);
    Place<DualLabel>(contentContainer, {0, 63}, KJFonts::SMALL_NARROW, "REGIONS READY", YELLOW);
}

void TimeMachineStatusPopup::AddRegions() {
    AddText(KJFonts::SMALL, "Habitats With 10+ Animals", {0, 51});
    AddBorderBox(0, -7, 120, 104)->SetAlpha(PopupBorderBox::ALPHA_UNDER_PALE_TEXT);
    // The cell comes from the region's own index, not from its turn in the loop: index 5 is in
    // column 2 and row 1, at (37, 11). The box reaches from 45 down to -59, which holds four rows,
    // the last at -39 with its count at -48. A fifth would start at -64, outside it.
    for (const RegionData* region : Core::animalPedia->regions) {
        const auto column = static_cast<float>(region->index % COLUMNS);
        const auto row = static_cast<float>(region->index / COLUMNS);
        AddRegion(region, {37 * (column - 1), 36 - 25 * row});
    }
}

// A region without animals keeps its title hidden behind question marks, yet its progress is
// shown. GetIsRegionReadyForRewind decides on READY, not a comparison of the two counts.
void TimeMachineStatusPopup::AddRegion(const RegionData* region, Vector2 position) {
    const VivarData* vivar = Core::vivarData;
    const bool isKnown = vivar->GetAnimalCountForRegion(region) > 0;
    Place<DualLabel>(contentContainer, position, KJFonts::SMALL_NARROW, isKnown ? region->title : "???");

    const int done = vivar->GetNumPensInRegionReadyForRewind(region);
    const int max = vivar->GetMaxPenCountForRegion(region);
    position.y -= 9;
    if (vivar->GetIsRegionReadyForRewind(region))
        Place<DualLabel>(contentContainer, position, KJFonts::SMALL_BOLD, "READY", GREEN);
    else
        Place<DualLabel>(contentContainer, position, KJFonts::MEDIUM_BOLD, fmt::format("{}/{}", done, max), YELLOW);
}

// The explanation is a static function and needs nothing from this popup, so it can follow the
// dismissal.
void TimeMachineStatusPopup::ShowMoreInfo() {
    Dismiss();
    TimeMachineLotFooter::ShowMoreInfoPopup();
}
