#pragma once

#include "game/catalogue/AnimalPedia.h"
#include "game/core/GameState.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"
#include "tests/support/StateTest.h"

/// A new park, already started, to be stocked by rescuing animals.
class ParkTest : public StateTest {
protected:
    ParkTest() { Start(); }

    static AnimalData* Animal(std::string_view slug) { return GameState::animalPedia->GetAnimalWithSlug(slug); }
    static RegionData* Region(std::string_view slug) { return GameState::animalPedia->GetRegionWithSlug(slug); }

    static void Rescue(std::string_view slug, int count) {
        for (int i = 0; i < count; i++)
            GameState::vivarData->AddAnimalToVivar(Animal(slug));
    }

    /// Stands behind the callbacks that a test connects.
    struct Listener : Object {
    } listener;
};
