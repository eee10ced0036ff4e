/*
 * Checks the lines spoken in the park's speech bubbles: those of the animals, of their visitors
 * and of the places in Config. ExpectPool does the shared work, holding a pool to an exact size
 * and its lines to a common form. Adding or removing a saying therefore means changing its number
 * in the tables here as well.
 */
#include "framework/qv/QVStringExtensions.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/ConfigSayings.h"

#include <gtest/gtest.h>

#include <map>

namespace {

/// The most that a speech bubble holds.
constexpr std::size_t LONGEST_SAYING = 21;

void ExpectPool(const SayingPool& pool, std::size_t size) {
    EXPECT_EQ(pool.items.size(), size);
    for (const auto& item : pool.items) {
        EXPECT_FALSE(item.thing.empty());
        // The size counts bytes. That equals the number of characters because the check for
        // printable ASCII below rules out longer encodings.
        EXPECT_LE(item.thing.size(), LONGEST_SAYING) << item.thing;
        // Digits and punctuation pass, since ToUpper leaves them as they are.
        EXPECT_EQ(item.thing, ToUpper(item.thing));
        EXPECT_TRUE(std::ranges::all_of(item.thing, [](char c) { return c >= ' ' && c <= '~'; })) << item.thing;
    }
}

} // namespace

TEST(Sayings, EveryAnimalHasItsOwnThatFitABubble) {
    // clang-format off
    constexpr std::pair<int, int> SIZES[] = {
        {8, 9}, {5, 6}, {11, 7}, {7, 5}, {5, 8}, {4, 10}, {9, 7},
        {7, 7}, {5, 6}, {6, 6}, {7, 6}, {8, 8}, {6, 9}, {7, 8},
        {7, 7}, {5, 6}, {4, 7}, {6, 8}, {7, 6}, {5, 10}, {7, 10},
        {7, 9}, {8, 9}, {5, 6}, {5, 8}, {6, 8}, {7, 9}, {9, 8},
        {7, 10}, {7, 8}, {6, 7}, {6, 6}, {7, 8}, {8, 10}, {7, 11},
        {7, 8}, {7, 8}, {6, 7}, {5, 7}, {7, 7}, {7, 8}, {7, 8},
        {7, 7}, {7, 7}, {7, 5}, {6, 6}, {6, 6}, {6, 7}, {8, 7},
        {7, 6}, {7, 8}, {6, 13}, {7, 8}, {7, 6}, {7, 8}, {8, 7},
        {6, 9}, {7, 11}, {6, 9}, {7, 7}, {6, 8}, {8, 8}, {8, 13},
        {6, 9}, {5, 7}, {6, 8}, {6, 7}, {6, 6}, {6, 6}, {7, 8},
        {6, 6}, {7, 6}, {6, 7}, {7, 6}, {7, 6}, {7, 8}, {8, 5},
        {6, 6}, {6, 6}, {6, 7}, {7, 8}, {8, 6}, {8, 6}, {7, 6},
    };
    // clang-format on
    AnimalPedia pedia;
    pedia.Setup();
    // This has to stop the test on a mismatch: the loop below indexes SIZES by allIndex, and a
    // table that is too short would be read past its end.
    ASSERT_EQ(pedia.allAnimals.size(), std::size(SIZES));

    std::map<std::string, const AnimalData*> speakers;
    for (const AnimalData* animal : pedia.allAnimals) {
        SCOPED_TRACE(animal->slug);
        // The table follows allIndex, not the order of the loop. The animal with index 0 needs 8
        // sayings of its own and 9 for its visitors.
        ExpectPool(animal->sayings, SIZES[animal->allIndex].first);
        ExpectPool(animal->visitorSayings, SIZES[animal->allIndex].second);
        for (const SayingPool* pool : {&animal->sayings, &animal->visitorSayings}) {
            // When a line is known already, emplace keeps the old entry and returns it, so the
            // comparison fails if another animal spoke the line first. A repeat by the same animal
            // passes.
            for (const auto& item : pool->items)
                EXPECT_EQ(speakers.emplace(item.thing, animal).first->second, animal) << item.thing;
        }
    }
}

TEST(Sayings, EveryPlaceHasSomeThatFitABubble) {
    using namespace Config;
    // The pairs hold references, so no pool is copied into the table.
    const std::pair<const SayingPool&, int> POOLS[] = {
        {SLEEPING_ANIMAL_SAYINGS, 13},
        {CONSTRUCTION_WORKER_SAYINGS, 20},
        {CONSTRUCTION_VISITOR_SAYINGS, 16},
        {HELIPAD_WORKER_SAYINGS, 18},
        {HELIPAD_VISITOR_SAYINGS, 6},
        {LAUNCHPAD_WORKER_SAYINGS, 11},
        {LAUNCHPAD_VISITOR_SAYINGS, 11},
        {HOLDINGPAD_VISITOR_SAYINGS, 10},
        {TIMEMACHINE_WORKER_SAYINGS, 12},
        {TIMEMACHINE_VISITOR_SAYINGS, 10},
        {ADMIN_VISITOR_SAYINGS, 7},
        {ENTRANCE_VISITOR_SAYINGS, 9},
        {SLEEPING_VISITOR_SAYINGS, 11},
        {PEN_COMMON_VISITOR_SAYINGS, 7},
        {PEN_COMMON_VISITOR_GROOVA_SAYINGS, 8},
        {PEN_COMMON_VISITOR_HAT_SAYINGS, 3},
        {PEN_COMMON_VISITOR_DECOR_SAYINGS, 4},
        {PEN_COMMON_VISITOR_TOY_SAYINGS, 3},
        {GARDEN_VISITOR_SAYINGS, 10},
        {TIP_VISITOR_SAYINGS, 19},
    };
    for (const auto& [pool, size] : POOLS)
        ExpectPool(pool, size);
}
