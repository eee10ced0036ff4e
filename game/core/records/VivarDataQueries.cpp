// What lots, popups, tiers and statistics ask about the park's progress.

#include "game/catalogue/AnimalData.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/RegionData.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"

namespace {

/// Adds up a number, or counts a condition, over a list.
template <typename Range, typename Function>
int Sum(const Range& range, Function function) {
    // Adding in 64 bits keeps large counts from overflowing before the result is limited to the
    // range of int. The items point to their objects, hence `*item`. `std::invoke` lets `function`
    // be a lambda, a data member or a method, and a result of true adds 1.
    std::int64_t sum = 0;
    for (const auto& item : range)
        sum += std::invoke(function, *item);
    return SaturateToInt(sum);
}

// Worked out from the freed count at each call, so there is no separate trophy flag to keep in
// step.
bool HasDiamond(const AnimalData& animal) {
    return animal.GetFreedCount() >= TrophyType::Diamond.animalCount;
}

template <typename Regions>
bool HaveAllDiamonds(const Regions& regions) {
    return std::ranges::all_of(regions, [](const RegionData* region) {
        // A region of 6 animals with 5 diamonds fails. One without animals passes, as 0 equals 0,
        // and so does an empty list of regions.
        return Sum(region->animalDatas, HasDiamond) == std::ssize(region->animalDatas);
    });
}

} // namespace

int VivarData::GetVivarAnimalCount() const {
    return Sum(penDatas, &PenData::count);
}

// Takes the whole catalogue without asking for `isTimelessAvailable`, unlike
// `GetMaxAnimalCountForRegion`.
int VivarData::GetMaxPossibleAnimalsInVivar() const {
    return static_cast<int>(GameState::animalPedia->allAnimals.size()) * Config::MAX_ANIMALS_PER_PEN;
}

// Null when the kind has no pen, which is how `AddAnimalToVivar` knows to start one. Animals are
// compared by address, so a copy of one would not match.
PenData* VivarData::GetPenForAnimal(const AnimalData* animal) const {
    const auto found = std::ranges::find_if(penDatas, [=](const PenData* pen) { return pen->animalData == animal; });
    return found == penDatas.end() ? nullptr : found->get();
}

PenData* VivarData::GetPenForSlug(std::string_view penSlug) const {
    const auto found = std::ranges::find_if(penDatas, [=](const PenData* pen) { return pen->slug == penSlug; });
    return found == penDatas.end() ? nullptr : found->get();
}

// The result keeps the order of `penDatas` but does not own the pens. Use it at once: a load or a
// rewind clears `penDatas` and can leave these pointers dangling.
std::vector<PenData*> VivarData::GetPensForRegion(const RegionData* region) const {
    std::vector<PenData*> pens;
    for (PenData* pen : penDatas) {
        if (pen->animalData->region == region)
            pens.push_back(pen);
    }
    return pens;
}

int VivarData::GetAnimalCountForRegion(const RegionData* region) const {
    return Sum(GetPensForRegion(region), &PenData::count);
}

int VivarData::GetMaxPenCountForRegion(const RegionData* region) const {
    return Sum(region->animalDatas, [=](const AnimalData& animal) {
        // With 5 ordinary animals and 1 timeless one, the result is 6 while the region offers the
        // timeless animal and 5 otherwise. Rarities are compared by address, so an animal must
        // point to the shared `AnimalRarity::Timeless` itself.
        return region->isTimelessAvailable || animal.rarity != &AnimalRarity::Timeless;
    });
}

int VivarData::GetMaxAnimalCountForRegion(const RegionData* region) const {
    return GetMaxPenCountForRegion(region) * Config::MAX_ANIMALS_PER_PEN;
}

bool VivarData::GetIsRegionFull(const RegionData* region) const {
    // A timeless animal's pen is counted even while the maximum leaves that kind out, so the count
    // can exceed the maximum, and a test for equality could miss a full region.
    return GetAnimalCountForRegion(region) >= GetMaxAnimalCountForRegion(region);
}

int VivarData::GetNumFullRegions() const {
    return Sum(GameState::animalPedia->regions, [this](const RegionData& region) { return GetIsRegionFull(&region); });
}

bool VivarData::GetIsVivarFull() const {
    return GetNumFullRegions() >= std::ssize(GameState::animalPedia->regions);
}

int VivarData::GetNumPensInRegionReadyForRewind(const RegionData* region) const {
    return Sum(GetPensForRegion(region),
               [](const PenData& pen) { return pen.count >= Config::ANIMALS_PER_PEN_FOR_REWIND; });
}

bool VivarData::GetIsRegionReadyForRewind(const RegionData* region) const {
    const auto numPens = std::ssize(GetPensForRegion(region));
    // Both tests are needed. Where 6 pens are expected, 5 ready pens fail the first, and 6 pens
    // with 5 ready fail the second.
    return numPens >= GetMaxPenCountForRegion(region) && GetNumPensInRegionReadyForRewind(region) == numPens;
}

int VivarData::GetNumRegionsReadyForRewind() const {
    return Sum(GameState::animalPedia->regions,
               [this](const RegionData& region) { return GetIsRegionReadyForRewind(&region); });
}

int VivarData::GetNumRegionsRequiredForRewind() const {
    const auto& order = GameState::animalPedia->timelessRegionOrder;
    const int lastIndex = static_cast<int>(order.size()) - 1;
    // The count of rewinds picks the region, and past the end the last one keeps applying: in an
    // order of 6, a count of 0 takes index 0 and a count of 9 takes index 5. The order must not be
    // empty, as the clamp would then have its limits reversed.
    return order[std::clamp(GameState::statsData->numTimeRewinds, 0, lastIndex)]->numRegionsForTimeRewind;
}

bool VivarData::GetIsTimeMachineReadyForRewind() const {
    return GetNumRegionsReadyForRewind() >= GetNumRegionsRequiredForRewind();
}

int VivarData::GetFreedCountForRegion(const RegionData* region) const {
    return Sum(GetPensForRegion(region), [](const PenData& pen) { return pen.animalData->GetFreedCount(); });
}

// Goes through the catalogue and not the pens, so a kind without a pen counts here, though
// `GetFreedCountForRegion` leaves it out.
int VivarData::GetVivarFreedCount() const {
    return Sum(GameState::animalPedia->allAnimals, &AnimalData::GetFreedCount);
}

int VivarData::CountDiamondTrophies() const {
    return Sum(GameState::animalPedia->allAnimals, HasDiamond);
}

bool VivarData::CheckAllStandardDiamondsComplete() const {
    return HaveAllDiamonds(GameState::animalPedia->standardRegions);
}

bool VivarData::CheckAllSpaceDiamondsComplete() const {
    return HaveAllDiamonds(GameState::animalPedia->spaceRegions);
}

bool VivarData::CheckIfFunky() const {
    return HaveAllDiamonds(GameState::animalPedia->regions);
}

int VivarData::countNormalRegionsUnlocked() const {
    return Sum(GameState::animalPedia->standardRegions, &RegionData::HasBeenUnlocked);
}

int VivarData::countSpaceRegionsUnlocked() const {
    return Sum(GameState::animalPedia->spaceRegions, &RegionData::HasBeenUnlocked);
}

// One purchasable region is enough, wherever it stands in the list, and an empty list gives false.
bool VivarData::IsNextRegionPurchasable() const {
    return std::ranges::any_of(GameState::animalPedia->standardRegions, &RegionData::CheckIsPurchasable);
}

bool VivarData::IsNextSpaceRegionPurchasable() const {
    return std::ranges::any_of(GameState::animalPedia->spaceRegions, &RegionData::CheckIsPurchasable);
}

// The number comes from the quest manager's held animals; `penDatas` plays no part in it.
int VivarData::GetNumHoldablePens() const {
    return static_cast<int>(GameState::questManager->heldAnimals.size());
}
