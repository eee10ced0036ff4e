#pragma once

#include <array>
#include <string_view>
#include <vector>

/// A grade that a newspaper gives a region's exhibit, and the sentences its reviews are made of. In a sentence "[r]"
/// stands for the region, "[a]" for an animal and "[as]" for its plural.
class ReviewScore {
public:
    /// The least completion, from 0 to 1, that earns the grade.
    float completionPercent;
    /// Empty for `F`, which has no review.
    const char* scoreStr;
    std::vector<std::string_view> headers;
    std::vector<std::string_view> positives;
    std::vector<std::string_view> suggestions;

    static const ReviewScore F, DMinus, D, DPlus, CMinus, C, CPlus, BMinus, B, BPlus, AMinus, A, APlus;
    /// Lowest first.
    static constexpr std::array ScoreRankings{&F,      &DMinus, &D,     &DPlus,  &CMinus, &C,    &CPlus,
                                              &BMinus, &B,      &BPlus, &AMinus, &A,      &APlus};
    /// For an animal that the park does not have yet.
    static constexpr std::string_view GenericSuggestion = "Needs more [r] animals.";
};
