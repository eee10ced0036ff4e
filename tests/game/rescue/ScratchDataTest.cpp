/*
 * Makes many random scratch boards and checks them in two ways: the rules that hold for every
 * board, and the shares of board kinds over long runs. Making a board changes the live weights in
 * the region's stockpile, so tests either reset them between boards or leave them to build up on
 * purpose. The save and the "FiveAnimal" tutorial account decide which rules and shares apply.
 */
#include "game/rescue/ScratchData.h"

#include "game/app/Core.h"
#include "game/core/economy/CoinType.h"
#include "game/park/crowd/Tipper.h"
#include "tests/support/StateTest.h"

#include <array>
#include <set>

namespace {

class ScratchDataTest : public StateTest {
protected:
    static RegionData& Farm() { return *Core::animalPedia->GetRegionWithSlug("Farm"); }

    // Compares offsets from the first cell, so the pattern may lie anywhere on the board: cells
    // (3, 2), (4, 2) match a pattern of (0, 0), (1, 0). Tokens must come in the pattern's own
    // order, since the two lists are compared index by index.
    static void ExpectExactPattern(const ScratchData& board, const AnimalData* animal) {
        std::vector<ColRow> cells;
        for (const TokenData& token : board.tokens) {
            if (token.animal == animal)
                cells.push_back(token.cell);
        }
        const std::vector<ColRow>& pattern = animal->tokenPattern.colRows;
        ASSERT_EQ(cells.size(), pattern.size()) << animal->slug;
        for (std::size_t i = 0; i < cells.size(); i++) {
            EXPECT_EQ(cells[i].col - cells[0].col, pattern[i].col - pattern[0].col) << animal->slug;
            EXPECT_EQ(cells[i].row - cells[0].row, pattern[i].row - pattern[0].row) << animal->slug;
        }
    }

    static void ExpectSound(const ScratchData& board, const RegionData& region, bool canHaveGlim) {
        std::set<std::pair<int, int>> taken;
        for (const auto& [cell, animal, coinType] : board.tokens) {
            EXPECT_TRUE(cell.col >= 0 && cell.col < 5 && cell.row >= 0 && cell.row < 5);
            // emplace reports false for a cell that is already in the set, which catches two
            // tokens on one cell.
            EXPECT_TRUE(taken.emplace(cell.col, cell.row).second);
        }
        ASSERT_THAT(board.animals.size(), testing::AnyOf(1u, 2u, 3u));
        EXPECT_TRUE(std::ranges::is_sorted(board.animals, {}, &AnimalData::allIndex));
        for (const AnimalData* animal : board.animals) {
            ExpectExactPattern(board, animal);
            EXPECT_EQ(animal->region, &region);
            EXPECT_TRUE(animal->rarity != &AnimalRarity::Timeless || region.isTimelessAvailable);
        }
        EXPECT_EQ(std::ranges::count(board.tokens, CoinType::Glim1, &TokenData::coinType), board.glimTokenCount);
        // Together the two bounds allow one or two Glim tokens beside a lone animal, none or one
        // beside a pair and none beside three. Where Glim is not allowed, both bounds are 0.
        EXPECT_LE(board.glimTokenCount, canHaveGlim ? 3 - std::ssize(board.animals) : 0);
        EXPECT_GE(board.glimTokenCount, canHaveGlim && board.animals.size() == 1 ? 1 : 0);
    }

    static double ShareOfLoneAnimals() {
        constexpr int BOARDS = 3000;
        const Tipper tipper;
        int count = 0;
        for (int i = 0; i < BOARDS; i++) {
            // Puts each board on fresh weights, so that the share describes a first trip and
            // earlier boards do not sway it.
            Farm().stockpile.ResetLiveWeights();
            count += ScratchData(Farm(), tipper).animals.size() == 1;
        }
        return static_cast<double>(count) / BOARDS;
    }
};

TEST_F(ScratchDataTest, EveryRegionsBoardsAreSound) {
    Start();
    const Tipper tipper;
    for (const bool isVeteran : {false, true}) {
        Core::playerData->tutorialAccounts.Set("FiveAnimal", isVeteran);
        for (RegionData* region : Core::animalPedia->regions) {
            // Availability follows the veteran flag, so the beginner's round must never meet a
            // Timeless animal and the veteran's round must.
            region->isTimelessAvailable = isVeteran;
            region->stockpile.ResetLiveWeights();
            std::set<const AnimalData*> seen;
            for (int i = 0; i < 150 && !HasFailure(); i++) {
                const ScratchData board(*region, tipper);
                ExpectSound(board, *region, isVeteran);
                seen.insert(board.animals.begin(), board.animals.end());
            }
            // 150 boards have to bring up every animal on offer: six without the Timeless one,
            // seven with it. The set ignores repeats.
            EXPECT_EQ(seen.size(), isVeteran ? 7u : 6u) << region->slug;
        }
    }
}

TEST_F(ScratchDataTest, ALongRunOnOnePoolStillFindsAnimals) {
    SaveBuilder().TutorialsDone().Write();
    Start();
    const Tipper tipper;
    for (int i = 0; i < 3000 && !HasFailure(); i++)
        ExpectSound(ScratchData(Farm(), tipper), Farm(), true);
}

TEST_F(ScratchDataTest, LoneAnimalsSpareBeginnersAndAreRarerInAFullRegion) {
    Start();
    // Out of 3000 boards at most 14 may hold a lone animal.
    EXPECT_LT(ShareOfLoneAnimals(), 0.005);
    Core::playerData->tutorialAccounts.Set("FiveAnimal", 1);
    // The share is random: at 0.118, one standard deviation over 3000 independent boards is about
    // 0.006, so the margin of 0.02 is a little over three of them. Fewer boards would need a wider
    // margin.
    EXPECT_NEAR(ShareOfLoneAnimals(), 0.118, 0.02);

    // The pens come from the save, which has to be written between two runs of the game.
    Stop();
    SaveBuilder().TutorialsDone().Pens(7, 25).Write();
    Start();
    EXPECT_NEAR(ShareOfLoneAnimals(), 0.059, 0.015);
}

TEST_F(ScratchDataTest, ALongSessionKeepsTheMixOfAnimalCounts) {
    SaveBuilder().TutorialsDone().Write();
    Start();
    ASSERT_FALSE(Farm().isTimelessAvailable);
    AnimalData* timeless = Farm().GetAnimalsWithRarity(&AnimalRarity::Timeless).at(0);
    const Tipper tipper;

    // Trips 201 to 600 of one session, on the live weights that the trips before them left behind.
    constexpr int TRIPS = 600;
    constexpr int LATE_TRIPS = 400;
    std::array<int, 4> boardsWith{};
    int glimTokens = 0;
    for (int trip = 1; trip <= TRIPS; trip++) {
        const ScratchData board(Farm(), tipper);
        if (trip > TRIPS - LATE_TRIPS) {
            // Indexed by the number of animals, 1 to 3; slot 0 stays empty on sound boards, and
            // at() throws for more than three.
            boardsWith.at(board.animals.size())++;
            glimTokens += board.glimTokenCount;
        }
    }
    const auto share = [](int count) { return static_cast<double>(count) / LATE_TRIPS; };
    // The three expected shares add up to 1. The margins are wider than in the test above because
    // 400 boards scatter more than 3000.
    EXPECT_NEAR(share(boardsWith[1]), 0.118, 0.06);
    EXPECT_NEAR(share(boardsWith[2]), 0.735, 0.09);
    EXPECT_NEAR(share(boardsWith[3]), 0.147, 0.07);
    // About 0.14 a board: one or two beside each lone animal, and one beside 2% of the pairs.
    EXPECT_LT(share(glimTokens), 0.22);
    // The live weight must equal the base weight exactly, even after 600 trips.
    const auto* item = Farm().stockpile.GetItem(timeless);
    EXPECT_EQ(item->liveWeight, item->weight) << "The timeless animal, not on offer, grew with the others' placements";
}

TEST_F(ScratchDataTest, FullerPensMakeTheirRarityScarcer) {
    SaveBuilder().Region("Farm", 10).Write();
    Start();
    const ScratchData board(Farm(), Tipper());
    std::vector<float> weights;
    for (AnimalData* animal : Farm().animalDatas)
        weights.push_back(Farm().stockpile.GetItem(animal)->weight);
    // One weight for each of the seven animals, in the order of animalDatas, read after a board
    // has been made.
    EXPECT_THAT(weights,
                testing::Pointwise(testing::FloatNear(0.01f), {726.f, 726.f, 726.f, 180.f, 180.f, 75.f, 250.f}));
}

} // namespace
