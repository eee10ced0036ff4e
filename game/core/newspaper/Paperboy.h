#pragma once

#include <map>
#include <string>

class RegionData;
class ReviewScore;

/// Keeps each region's newspaper grade and writes its reviews. Grades follow from the park and are not saved.
class Paperboy {
public:
    /// Grades every region, and announces nothing.
    void Init();
    /// Grades the region anew, and announces a rise.
    void UpdateReviewForRegion(RegionData* region);
    const ReviewScore* GetReviewScoreForRegion(const RegionData* region) const;

    /// A new review, in three lines: the grade, the quote and its author.
    static std::string GetReviewQuoteForRegion(const RegionData* region, const ReviewScore* score);

    static float CalcRegionPercentComplete(const RegionData* region);
    static const ReviewScore* CalcReviewScoreForRegion(const RegionData* region);

private:
    std::map<const RegionData*, const ReviewScore*> _regionReviewScores;
};
