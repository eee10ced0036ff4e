/*
 * Announces a region's new grade and opens its review when tapped. The card stays valid only while
 * the region still has the grade it was made for.
 */
#include "game/events/newspaper/NewspaperCard.h"

#include "game/app/Core.h"
#include "game/catalogue/RegionData.h"
#include "game/core/newspaper/Paperboy.h"
#include "game/core/newspaper/ReviewScore.h"
#include "game/events/newspaper/PaperReviewPopup.h"
#include "game/ui/popups/PopupManager.h"

bool NewspaperCard::CheckEqual(const Card* other) const {
    const auto* twin = dynamic_cast<const NewspaperCard*>(other);
    // The old grade is left out, so two cards that reach the same grade from different ones count
    // as equal.
    return twin && twin->region == region && twin->newScore == newScore;
}

bool NewspaperCard::IsValid() const {
    return Core::paperboy->GetReviewScoreForRegion(region) == newScore;
}

bool NewspaperCard::DoAction() {
    const auto* review = Core::popupManager->Show<PaperReviewPopup>(region, newScore);
    // An old grade of F is treated as no review so far, hence the wording for a first one.
    review->titleLabel->SetText(oldScore == &ReviewScore::F ? region->newspaperTitle + "\nreviewed your vivar!"
                                                            : "Improved review from\n" + region->newspaperTitle + "!");
    return true;
}
