/*
 * Awards gardens from the state of the pens and keeps the list of regions that have one. A change
 * to an animal checks only its own region, and a new award rebuilds the whole list. The award
 * itself is a saved flag, so it outlasts the pens that earned it.
 */
#include "game/catalogue/Gardener.h"

#include "game/catalogue/AnimalPedia.h"
#include "game/core/Bulletin.h"
#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/records/VivarData.h"

#include <algorithm>

namespace {

bool EarnsGarden(const PenData* pen) {
    return pen->count == Config::MAX_ANIMALS_PER_PEN || pen->animalData->GetFreedCount() > 0;
}

/// True only the one time that the region gets its garden.
bool AwardIfEarned(RegionData* region) {
    // The saved flag is tested first, so a region is not awarded twice. A region without pens
    // earns nothing.
    if (region->HasGarden() || std::ranges::none_of(GameState::vivarData->GetPensForRegion(region), EarnsGarden))
        return false;
    // Set before the signal, so that a listener that asks HasGarden gets true.
    region->SetHasGarden(true);
    GameState::bulletin->SignalGardenAdded.Raise(region);
    return true;
}

} // namespace

void Gardener::HandleAnimalChange(const AnimalData* animal) {
    if (AwardIfEarned(animal->region))
        SetupGardens();
}

void Gardener::SetupGardens() {
    gardenRegions.clear();
    for (RegionData* region : GameState::animalPedia->regions) {
        region->gardenIndex = -1;
        AwardIfEarned(region);
        // Asked after the award, so a garden earned just now is listed too.
        if (region->HasGarden())
            gardenRegions.push_back(region);
    }
}
