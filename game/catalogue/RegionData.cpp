/*
 * Answers what a region costs and whether it is open, from its fixed table values and the player's
 * saved records. The trip count drives the price: each purchase charges the current price and then
 * raises the count, and a trip that found nothing lowers it again. Gardens and unlocks are kept as
 * accounts in the player data, where a value above zero means yes.
 */
#include "game/catalogue/RegionData.h"

#include "game/catalogue/AnimalData.h"
#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/economy/Accountant.h"
#include "game/core/economy/TierManager.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"

#include <algorithm>

namespace {

std::string TripCountKey(const RegionData& region) {
    // Part of the saved data: with another prefix or slug, counts already saved would no longer be
    // found.
    return "exCount_" + region.slug;
}

std::string GardenKey(const RegionData& region) {
    return "hasGarden_" + region.slug;
}

} // namespace

AnimalData* RegionData::GetAnimal(std::string_view animalSlug) const {
    const auto found = std::ranges::find(animalDatas, animalSlug, &AnimalData::slug);
    return found == animalDatas.end() ? nullptr : *found;
}

std::vector<AnimalData*> RegionData::GetAnimalsWithRarity(const AnimalRarity* rarity) const {
    std::vector<AnimalData*> animals = animalDatas;
    // Works on a copy of the list, so the region keeps its animals and their order carries over.
    // Rarities are matched by address.
    std::erase_if(animals, [&](const AnimalData* animal) { return animal->rarity != rarity; });
    return animals;
}

int RegionData::GetExploreCost() const {
    const std::int64_t trips = std::max(0, GameState::statsData->GetStat(TripCountKey(*this)));
    // Computed in 64 bits, so many trips cannot overflow before the cap applies. With a base of
    // 1,000, an increment of 500 and a cap of 5,000, three trips give 2,500 and twenty give 5,000.
    const std::int64_t uncapped = baseExploreCost + trips * exploreCostIncrement;
    const int price = static_cast<int>(std::min<std::int64_t>(maxExploreCost, uncapped));
    // The division drops the remainder, and the floor of one keeps a cheap space trip from being
    // free.
    return isSpaceRegion ? std::max(1, price / Config::COINS_PER_SPACECOIN) : price;
}

void RegionData::PurchaseRescueTrip() const {
    const std::string source = "exCost_" + slug;
    if (isSpaceRegion)
        GameState::accountant->ModifySpaceCoins(-GetExploreCost(), source);
    else
        GameState::accountant->ModifyCoins(-GetExploreCost(), source);
    // Counted after the charge, because the price is derived from this count and would otherwise
    // already be that of the following trip.
    GameState::statsData->ModifyStat(TripCountKey(*this), 1);
}

void RegionData::HandleNoAnimalsOrGlimFound() const {
    // Only the count is taken back here; the coins stay spent.
    GameState::statsData->ModifyStat(TripCountKey(*this), -1);
}

bool RegionData::HasGarden() const {
    return GameState::playerData->trophyAccounts.Get(GardenKey(*this)) > 0;
}

void RegionData::SetHasGarden(bool hasGarden) const {
    GameState::playerData->trophyAccounts.Set(GardenKey(*this), hasGarden ? 1 : 0);
}

bool RegionData::HasBeenUnlocked() const {
    return GameState::playerData->unlockedRegionAccounts.Get(slug) > 0;
}

bool RegionData::CheckIsPurchasable() const {
    if (HasBeenUnlocked())
        return false;
    // Space regions ask for no park size, so the tier is read only for the others, which must have
    // one by then.
    if (isSpaceRegion)
        return GameState::playerData->spaceCoins >= aircraftCost / Config::COINS_PER_SPACECOIN;
    return GameState::playerData->coins >= aircraftCost &&
           GameState::vivarData->GetVivarAnimalCount() >= tier->numAnimals;
}
