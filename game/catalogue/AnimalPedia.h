#pragma once

#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"

#include <deque>
#include <string_view>
#include <vector>

struct RegionTable;

/// The catalogue of regions and animals. It owns them, and pointers to them are good for as long as the game runs.
class AnimalPedia {
public:
    AnimalPedia() = default;
    AnimalPedia(const AnimalPedia&) = delete;
    AnimalPedia& operator=(const AnimalPedia&) = delete;

    /// Builds the catalogue; called once.
    void Setup();

    /// Null for an unknown slug.
    RegionData* GetRegionWithSlug(std::string_view slug) const;
    AnimalData* GetAnimalWithSlug(std::string_view slug) const;

    bool IsAllTimeTravelComplete() const;
    /// The region whose timeless animal the latest rewind opened; null before the first.
    RegionData* GetNewestTimelessRegionUnlocked() const;
    /// The region whose timeless animal the next rewind opens; null after the last.
    RegionData* GetNextTimelessRegionUnlocked() const;

    std::vector<RegionData*> regions;
    std::vector<RegionData*> standardRegions;
    std::vector<RegionData*> spaceRegions;
    std::vector<RegionData*> timelessRegionOrder;
    std::vector<AnimalData*> allAnimals;

private:
    void AddRegion(RegionTable table);

    std::deque<RegionData> _regionStore;
    std::deque<AnimalData> _animalStore;
};
