#include "game/catalogue/RegionData.h"

#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/Config.h"
#include "game/core/economy/Accountant.h"
#include "game/core/economy/TierManager.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"

#include <algorithm>

namespace {

std::string TripCountKey(const RegionData& region) {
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
    std::erase_if(animals, [&](const AnimalData* animal) { return animal->rarity != rarity; });
    return animals;
}

int RegionData::GetExploreCost() const {
    const std::int64_t trips = std::max(0, Core::statsData->GetStat(TripCountKey(*this)));
    const std::int64_t uncapped = baseExploreCost + trips * exploreCostIncrement;
    const int price = static_cast<int>(std::min<std::int64_t>(maxExploreCost, uncapped));
    return isSpaceRegion ? std::max(1, price / Config::COINS_PER_SPACECOIN) : price;
}

void RegionData::PurchaseRescueTrip() const {
    const std::string source = "exCost_" + slug;
    if (isSpaceRegion)
        Core::accountant->ModifySpaceCoins(-GetExploreCost(), source);
    else
        Core::accountant->ModifyCoins(-GetExploreCost(), source);
    Core::statsData->ModifyStat(TripCountKey(*this), 1);
}

void RegionData::HandleNoAnimalsOrGlimFound() const {
    Core::statsData->ModifyStat(TripCountKey(*this), -1);
}

bool RegionData::HasGarden() const {
    return Core::playerData->trophyAccounts.Get(GardenKey(*this)) > 0;
}

void RegionData::SetHasGarden(bool hasGarden) const {
    Core::playerData->trophyAccounts.Set(GardenKey(*this), hasGarden ? 1 : 0);
}

bool RegionData::HasBeenUnlocked() const {
    return Core::playerData->unlockedRegionAccounts.Get(slug) > 0;
}

bool RegionData::CheckIsPurchasable() const {
    if (HasBeenUnlocked())
        return false;
    if (isSpaceRegion)
        return Core::playerData->spaceCoins >= aircraftCost / Config::COINS_PER_SPACECOIN;
    return Core::playerData->coins >= aircraftCost && Core::vivarData->GetVivarAnimalCount() >= tier->numAnimals;
}
