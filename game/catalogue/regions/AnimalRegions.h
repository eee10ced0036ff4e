#pragma once

#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"

#include <chrono>

using namespace std::chrono_literals;

constexpr std::int64_t ToTicks(std::chrono::seconds time) {
    return time.count() * 10'000'000;
}

/// Everything that is written down about a region; `AnimalPedia` derives the rest.
struct RegionTable {
    RegionData region;
    int commonCoinsPerMinute;
    std::int64_t commonAwakeIncrementTicks = ToTicks(10min);
    std::vector<AnimalData> animals;
};

/// The game's content, one table and one file for each region.
namespace AnimalRegions {

RegionTable CreateFarm();
RegionTable CreateOutback();
RegionTable CreateSavanna();
RegionTable CreateNorthern();
RegionTable CreatePolar();
RegionTable CreateJungle();
RegionTable CreateDinos();
RegionTable CreateIceAge();
RegionTable CreateCity();
RegionTable CreateMountain();
RegionTable CreateMoon();
RegionTable CreateMars();

} // namespace AnimalRegions
