/*
 * Builds the catalogue from the region tables and answers lookups in it. Setup moves each table
 * into the stores, links animals and regions to each other and fills the public lists with
 * pointers into those stores. The rewind queries combine the saved number of rewinds with the
 * order of the regions, so they need Setup to have run.
 */
#include "game/catalogue/AnimalPedia.h"

#include "game/catalogue/CatalogueExport.h"
#include "game/catalogue/regions/AnimalRegions.h"
#include "game/core/GameState.h"
#include "game/core/records/StatsData.h"

#include <algorithm>

namespace {

template <typename Entry>
Entry* FindWithSlug(const std::vector<Entry*>& entries, std::string_view slug) {
    // The search is linear and the first match wins, so a slug that occurs twice hides its later
    // entry.
    const auto found = std::ranges::find(entries, slug, &Entry::slug);
    return found == entries.end() ? nullptr : *found;
}

/// Each step up in rarity earns two coins a minute more; the rarer kinds also gain more waking time with each level.
void DeriveEarnings(AnimalData& animal, const RegionTable& table) {
    // If commons earn 10 coins a minute, a rare animal earns 12, a mythical one 14 and a timeless
    // one 16. Rarities are compared by address, so a copy of Common would fall through to the last
    // branch.
    const auto set = [&](int extraCoins, std::int64_t awakeIncrementTicks) {
        animal.coinsPerMinute = table.commonCoinsPerMinute + extraCoins;
        animal.awakeIncrementTicks = awakeIncrementTicks;
    };
    if (animal.rarity == &AnimalRarity::Common)
        set(0, table.commonAwakeIncrementTicks);
    else if (animal.rarity == &AnimalRarity::Rare)
        set(2, ToTicks(30min));
    else if (animal.rarity == &AnimalRarity::Mythical)
        set(4, ToTicks(1h));
    else
        set(6, ToTicks(1h));
}

int RewindCount() {
    // The count serves as an index below, so a negative record is read as zero.
    return std::max(0, GameState::statsData->numTimeRewinds);
}

} // namespace

void AnimalPedia::Setup() {
    using namespace AnimalRegions;
    // The order of this list sets the region indices, the order of the animals and the order in
    // which rewinds open the timeless ones.
    for (const auto create : {CreateFarm, CreateOutback, CreateSavanna, CreateNorthern, CreatePolar, CreateJungle,
                              CreateDinos, CreateIceAge, CreateCity, CreateMountain, CreateMoon, CreateMars})
        AddRegion(create());
    timelessRegionOrder = regions;
    if (SHOULD_LOG_ANIMAL_NAMES_TO_FILE)
        ExportAllAnimalNames(*this);
}

void AnimalPedia::AddRegion(RegionTable table) {
    // A deque does not move its elements when it grows at the end, so the pointers handed out stay
    // valid. A vector would break them.
    RegionData& region = _regionStore.emplace_back(std::move(table.region));
    // Taken before the push, so the size is the place that the region is about to get. The
    // animals' allIndex works the same way.
    region.index = static_cast<int>(regions.size());
    region.theme.NameElements(region.slug);
    regions.push_back(&region);
    (region.isSpaceRegion ? spaceRegions : standardRegions).push_back(&region);

    for (AnimalData& row : table.animals) {
        AnimalData& animal = _animalStore.emplace_back(std::move(row));
        animal.region = &region;
        animal.allIndex = static_cast<int>(allAnimals.size());
        DeriveEarnings(animal, table);
        region.animalDatas.push_back(&animal);
        region.stockpile.Add(&animal, animal.rarity->weight);
        allAnimals.push_back(&animal);
    }
}

RegionData* AnimalPedia::GetRegionWithSlug(std::string_view slug) const {
    return FindWithSlug(regions, slug);
}

AnimalData* AnimalPedia::GetAnimalWithSlug(std::string_view slug) const {
    return FindWithSlug(allAnimals, slug);
}

bool AnimalPedia::IsAllTimeTravelComplete() const {
    return RewindCount() >= std::ssize(timelessRegionOrder);
}

RegionData* AnimalPedia::GetNewestTimelessRegionUnlocked() const {
    if (RewindCount() == 0)
        return nullptr;
    // After three rewinds the newest region is at index 2 and the next at index 3. Once the count
    // reaches the number of regions, the newest stays the last one and there is no next.
    return IsAllTimeTravelComplete() ? timelessRegionOrder.back() : timelessRegionOrder[RewindCount() - 1];
}

RegionData* AnimalPedia::GetNextTimelessRegionUnlocked() const {
    return IsAllTimeTravelComplete() ? nullptr : timelessRegionOrder[RewindCount()];
}
