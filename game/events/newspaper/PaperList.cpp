/*
 * Builds one row for each region's newspaper and opens what a tap leads to. AddRow reads the grade
 * once and uses it for the row's look, for whether it is enabled, and for the review it opens.
 * Regions graded F get a notice in place of a review. Everything is shown through Open, which
 * either replaces the current popup or puts the new one above the panel.
 */
#include "game/events/newspaper/PaperList.h"

#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/newspaper/Paperboy.h"
#include "game/core/newspaper/ReviewScore.h"
#include "game/events/newspaper/PaperReviewPopup.h"
#include "game/events/newspaper/PaperSelectPopup.h"
#include "game/services/sharing/SharingManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"

#include <fmt/core.h>

namespace {

constexpr float WIDEST_ROW = 150;
constexpr float PANEL_ROW_HEIGHT = 27;
/// Twelve rows of the panel's height would reach past a popup's sheet and under its corner buttons.
constexpr float POPUP_ROW_HEIGHT = 22;

// Every animal must reach the diamond count, except Timeless ones while the region does not offer
// them.
bool IsDiamondRegion(const RegionData* region) {
    return std::ranges::all_of(region->animalDatas, [region](const AnimalData* animal) {
        const bool isAvailable = animal->rarity != &AnimalRarity::Timeless || region->isTimelessAvailable;
        return !isAvailable || animal->GetFreedCount() >= TrophyType::Diamond.animalCount;
    });
}

} // namespace

PaperList::PaperList(float sheetWidth, Opens opens)
    : _opens(opens), _rowHeight(opens == Opens::InPlaceOfPopup ? POPUP_ROW_HEIGHT : PANEL_ROW_HEIGHT) {
    for (const RegionData* region : Core::animalPedia->regions)
        AddRow(region, std::min(WIDEST_ROW, sheetWidth - 14));
}

float PaperList::height() const {
    // Each row but one adds a step, which is one less than its height because neighbours overlap
    // by one. Twelve rows of 22 make 21 * 11 + 22 = 253.
    return rowStep() * static_cast<float>(Core::animalPedia->regions.size() - 1) + _rowHeight;
}

void PaperList::Share(OneShot<> onComplete) {
    SharingManager::ShareScreen("all_reviews", "Check out my Groova Vivar review scores!", std::move(onComplete));
}

void PaperList::AddRow(const RegionData* region, float rowWidth) {
    const ReviewScore* score = Core::paperboy->GetReviewScoreForRegion(region);
    // Rows are placed by the region's index, not by the order of the calls. At a height of 27,
    // index 0 is centred at -13.5 and index 1 at -39.5.
    auto* row = Place<SimpleButton>(this, {0, -_rowHeight / 2 - rowStep() * static_cast<float>(region->index)},
                                    region->newspaperTitle, rowWidth, _rowHeight, region->theme.simpleButtonColor,
                                    TapOn::Release);
    row->effectManager = Core::popupEffectManager;
    // A disabled row must still take taps, or ShowNoReviewYet would never be reached.
    row->canTapWhileDisabled = true;
    row->SetIsEnabled(score != &ReviewScore::F);
    row->SignalTap.Connect(this, [this, region, score] { Open(Make<PaperReviewPopup>(region, score)); });
    row->SignalDisabledTap.Connect(this, [this, region] { ShowNoReviewYet(region); });

    auto* paper = row->AddNew<FSprite>("Newspapers/tiny");
    // Puts the paper's left edge 6 inside the row's: in a row 150 wide, a paper 20 wide is centred
    // at -59.
    paper->SetPosition((paper->width() - rowWidth) / 2 + 6, 2);
    // The diamond takes the place of the written grade.
    if (IsDiamondRegion(region))
        Place<FSprite>(row, {paper->x(), paper->y()}, "Newspapers/diamond");
    else
        Place<DualLabel>(row, {paper->x() - 1, paper->y() - 1}, KJFonts::MEDIUM_BOLD, score->scoreStr,
                         region->theme.bgColor, Color{1, 1, 1, 0.5f});

    // Anchored at its left end, so names of any length start 5 to the right of the paper.
    row->mainLabel->SetAnchor(0, 0.5f);
    row->mainLabel->SetX(paper->x() + paper->width() / 2 + 5);
}

void PaperList::ShowNoReviewYet(const RegionData* region) {
    const std::string message = fmt::format("{} says {}\nwon't review your vivar\nuntil you rescue some\n{} animals.",
                                            region->newspaperAuthor, region->newspaperAuthPronoun, region->title);
    auto* alert = Make<AlertPopup>("No Review Yet", message, 110.0f, CanCancel::No);
    // Open closes the selection popup in this mode, so confirming the notice brings it back.
    if (_opens == Opens::InPlaceOfPopup)
        alert->OnOk([] { Core::popupManager->Show<PaperSelectPopup>(); });
    Open(alert);
}

void PaperList::Open(Popup* popup) const {
    if (_opens == Opens::InPlaceOfPopup)
        Core::popupManager->CloseThenShowPopup(popup);
    else
        Core::popupManager->ShowPopup(popup);
}
