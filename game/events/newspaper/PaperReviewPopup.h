#pragma once

#include "game/events/newspaper/PaperPopup.h"

class RegionData;
class ReviewScore;

/// A paper's front page with its review of a region, in sentences drawn anew each time.
class PaperReviewPopup final : public PaperPopup {
public:
    static constexpr float QUOTE_WIDTH = 86;

    PaperReviewPopup(const RegionData* region, const ReviewScore* score);

    Ref<DualLabel> titleLabel;
    Ref<DualLabel> quoteLabel;

private:
    void AddPaper(const ReviewScore* score);
    void Share(OneShot<> onComplete) const override;

    const RegionData* _region;
};
