/*
 * Turns the share of a region's animals that the park holds into a grade, and a grade into a
 * random review. `Init` fills the map of grades silently, and later updates compare the new grade
 * with the stored one to announce a rise. Reviews do not read that map: the caller passes the
 * score, and the animal is chosen from the park as it is now.
 */
#include "game/core/newspaper/Paperboy.h"

#include "game/catalogue/AnimalPedia.h"
#include "game/core/Bulletin.h"
#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/newspaper/ReviewScore.h"
#include "game/core/records/VivarData.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// A reviewer writes about one of this many best or worst stocked kinds.
constexpr int SHORTLIST = 3;

// A kind without a pen counts as 0 and so sorts among the worst stocked.
int CountInPark(const AnimalData* animal) {
    const PenData* pen = GameState::vivarData->GetPenForAnimal(animal);
    return pen ? pen->count : 0;
}

const AnimalData* ChooseSubject(const RegionData* region, bool isAmongTheBest) {
    // A copy, so that filtering and sorting leave the region's own list alone.
    std::vector<AnimalData*> kinds = region->animalDatas;
    if (!region->isTimelessAvailable)
        std::erase_if(kinds, [](const AnimalData* kind) { return kind->rarity == &AnimalRarity::Timeless; });
    std::ranges::stable_sort(kinds, {}, CountInPark);

    std::vector<PenData*> pens = GameState::vivarData->GetPensForRegion(region);
    if (!isAmongTheBest)
        std::erase_if(pens, [](const PenData* pen) { return pen->count >= Config::MAX_ANIMALS_PER_PEN; });
    // The shortlist shrinks with the pens: two pens give a bound of 2 instead of 3. For the worst
    // stocked, full pens do not count towards it.
    const int rank = QVRandom::Int(std::min(SHORTLIST, static_cast<int>(pens.size())));
    return isAmongTheBest ? kinds[kinds.size() - 1 - rank] : kinds[rank];
}

// The search goes on behind the inserted value, so a value that contains the placeholder cannot
// cause an endless loop.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

void Paperboy::Init() {
    for (const RegionData* region : GameState::animalPedia->regions)
        _regionReviewScores[region] = CalcReviewScoreForRegion(region);
}

void Paperboy::UpdateReviewForRegion(RegionData* region) {
    const ReviewScore* oldScore = GetReviewScoreForRegion(region);
    const ReviewScore* newScore = CalcReviewScoreForRegion(region);
    // Stored before the signal, so a listener that asks for the grade gets the new one. A fall is
    // stored too, but not announced.
    _regionReviewScores[region] = newScore;
    if (newScore->completionPercent > oldScore->completionPercent)
        GameState::bulletin->SignalReviewRose.Raise(region, oldScore, newScore);
}

const ReviewScore* Paperboy::GetReviewScoreForRegion(const RegionData* region) const {
    const auto found = _regionReviewScores.find(region);
    return found == _regionReviewScores.end() ? &ReviewScore::F : found->second;
}

// Needs a score above `F`, which has no sentences to draw from.
std::string Paperboy::GetReviewQuoteForRegion(const RegionData* region, const ReviewScore* score) {
    const std::string_view header = QVRandom::GetRandomItem(score->headers);
    const bool isPraise = QVRandom::Float() < 0.5f;
    // At A+ even praise takes its animal from the least stocked end.
    const AnimalData* animal = ChooseSubject(region, isPraise && score != &ReviewScore::APlus);

    // Stays in place when a complaint falls on a mystery animal, which keeps that animal's name
    // out of the review.
    std::string_view body = ReviewScore::GenericSuggestion;
    if (isPraise)
        body = QVRandom::GetRandomItem(score->positives);
    else if (!animal->IsMystery())
        body = QVRandom::GetRandomItem(score->suggestions);

    std::string review =
        fmt::format("Grade: {}\n\"{} {}\"\n- {}", score->scoreStr, header, body, region->newspaperAuthor);
    ReplaceAll(review, "[r]", region->title);
    // The closing bracket is part of the placeholder, so "[as]" is not touched here.
    ReplaceAll(review, "[a]", animal->title);
    ReplaceAll(review, "[as]", animal->titlePlural);
    return review;
}

float Paperboy::CalcRegionPercentComplete(const RegionData* region) {
    const int max = GameState::vivarData->GetMaxAnimalCountForRegion(region);
    const int count = GameState::vivarData->GetAnimalCountForRegion(region);
    // Single precision, like the thresholds: 35 of 175 must reach 0.2f.
    return max < 1 ? 0 : static_cast<float>(count) / static_cast<float>(max);
}

// The last threshold met wins, which relies on the rankings rising. A completion of 0.3 passes C+
// at 0.28 but not B- at 0.4, so it earns C+. `F` at 0 catches the rest.
const ReviewScore* Paperboy::CalcReviewScoreForRegion(const RegionData* region) {
    const float completion = CalcRegionPercentComplete(region);
    const ReviewScore* earned = &ReviewScore::F;
    for (const ReviewScore* score : ReviewScore::ScoreRankings) {
        if (score->completionPercent <= completion)
            earned = score;
    }
    return earned;
}
