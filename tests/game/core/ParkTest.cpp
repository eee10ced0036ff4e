/*
 * Checks the rules of the park itself: what a pen earns at each count, how animals enter and leave
 * pens, and what full pens, regions, diamonds and tiers unlock. Most tests write a save with
 * SaveBuilder, start or load the game from it, then act on GameState::vivarData and compare its
 * counts and the recorded bulletin signals. The numbers lean on a few limits that recur here: 25
 * animals fill a pen, 10 make it ready for a rewind, and emptying a pen leaves one animal.
 */
#include "tests/support/StateTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class ParkTest : public StateTest {
protected:
    static AnimalData* Animal(std::string_view slug) { return GameState::animalPedia->GetAnimalWithSlug(slug); }
};

// The doubles are compared exactly, so the type of each gain matters. 0.4f is really
// 0.4000000059604645: one gain on top of 3 gives the second row, four give 4.600000023841858, and
// the last gain of 1.4f lands on exactly 6. The awake time grows by 5 minutes with each gain, so 4
// + 4 * 5 = 24 at a count of 24. A full pen has no next gain, hence 0.
TEST_F(ParkTest, PenLevelsAreComputedInSinglePrecision) {
    const struct {
        int count;
        double coinsPerMinute;
        Ticks awake;
        float nextGain;
    } cases[] = {{4, 3, 4min, 0.4f},
                 {5, 3.4000000059604645, 9min, 0.4f},
                 {24, 4.600000023841858, 24min, 1.4f},
                 {25, 6, 29min, 0}};
    Load();
    PenData sheep(Animal("sheep"));
    for (const auto& [count, coinsPerMinute, awake, nextGain] : cases) {
        sheep.count = count;
        sheep.CalculateLevelVars();
        EXPECT_EQ(sheep.levelCoinsPerMinute, coinsPerMinute);
        EXPECT_EQ(sheep.levelMaxAwakeTicks, awake.count());
        EXPECT_EQ(sheep.GetNextLevelAddCoins(count), nextGain);
    }
}

TEST_F(ParkTest, ANewKindStartsAPenInCatalogueOrder) {
    Start();
    // Recording has to begin before the animals are added; the reference is read afterwards, when
    // the signals are in.
    const auto& builds = Record(GameState::bulletin->SignalBuildStarted);
    for (const char* slug : {"horse", "sheep", "horse"})
        GameState::vivarData->AddAnimalToVivar(Animal(slug));
    // The second horse joins the pen that is there, so three animals start two builds. The sheep
    // comes first in the list although the horse arrived first.
    EXPECT_THAT(builds, SizeIs(2));
    EXPECT_THAT(GameState::vivarData->penDatas, ElementsAre(PenOf("sheep"), PenOf("horse")));
    EXPECT_EQ(PenOf("horse")->count, 2);
    EXPECT_EQ(Ticks(PenOf("horse")->buildTimer.ticksLeft), 3min);
}

TEST_F(ParkTest, FillingAPenOpensItsGardenQuestsAndTheToys) {
    SaveBuilder().Pens(15, 20).Pen("lion", 24).Write();
    Start();
    const int before = GameState::vivarData->GetVivarAnimalCount();
    // 15 pens of 20 and 24 lions make 324, one lion short of a full pen.
    ASSERT_EQ(before, 324);
    const auto& arrivals = Record(GameState::bulletin->SignalAnimalArrived);
    std::string calls;
    for (int i = 0; i < 2; i++) {
        GameState::vivarData->AddAnimalToVivar(
            Animal("lion"), [&](auto) { calls += "added "; }, [&](auto) { calls += "full"; });
    }
    EXPECT_EQ(calls, "added full");
    // The refused lion raises the signal too, with the total unchanged at 325, so a listener
    // cannot take each signal for one more animal.
    EXPECT_THAT(arrivals, ElementsAre(325, 325));
    EXPECT_TRUE(Animal("lion")->region->HasGarden());
    EXPECT_EQ(GameState::vivarData->GetNumHoldablePens(), 1);

    GameState::vivarData->RemoveAnimalFromPen(PenOf("lion"), INT_MAX);
    // However many are asked for, the last animal stays, and the toys stay unlocked though no pen
    // is full any more.
    EXPECT_EQ(PenOf("lion")->count, 1);
    EXPECT_TRUE(GameState::playerData->areToysUnlocked);
}

TEST_F(ParkTest, ATimelessAnimalCountsOnlyWhileItIsOffered) {
    SaveBuilder().Region("Farm", 25).Region("Outback", 10).Region("Savanna", 10).Pen("lion", 9).Write();
    Start();
    const VivarData& park = *GameState::vivarData;
    EXPECT_EQ(park.GetNumFullRegions(), 1);
    // Farm and Outback are ready with 10 or more in each pen. Savanna is not, because its lion pen
    // has 9; its other five pens are.
    EXPECT_EQ(park.GetNumRegionsReadyForRewind(), 2);
    EXPECT_EQ(park.GetNumPensInRegionReadyForRewind(Animal("lion")->region), 5);

    GameState::statsData->numTimeRewinds = 1;
    GameState::RecalculateTimelessAnimalAvailability();
    // After one rewind the Farm offers its timeless animal, which has no pen yet, so the Farm is
    // neither full nor ready and just the Outback is left.
    EXPECT_EQ(park.GetNumFullRegions(), 0);
    EXPECT_EQ(park.GetNumRegionsReadyForRewind(), 1);
    GameState::statsData->numTimeRewinds = INT_MAX;
    // However many rewinds there were, the requirement stops at that of the last region.
    EXPECT_EQ(park.GetNumRegionsRequiredForRewind(), GameState::animalPedia->regions.back()->numRegionsForTimeRewind);
}

TEST_F(ParkTest, TheFunkNeedsEveryDiamond) {
    Start();
    for (const AnimalData* animal : GameState::animalPedia->allAnimals)
        GameState::statsData->SetStat("freeAni_" + animal->slug, INT_MAX);
    EXPECT_TRUE(GameState::vivarData->CheckIfFunky());
    // The sum over the animals stops at INT_MAX instead of overflowing.
    EXPECT_EQ(GameState::vivarData->GetVivarFreedCount(), INT_MAX);

    // A diamond takes 40 freed animals, so 39 leaves this kind one short: 83 of 84. It is not
    // among the standard ones, which therefore still count as complete.
    GameState::statsData->SetStat("freeAni_" + GameState::animalPedia->allAnimals.back()->slug, 39);
    EXPECT_EQ(GameState::vivarData->CountDiamondTrophies(), 83);
    EXPECT_TRUE(GameState::vivarData->CheckAllStandardDiamondsComplete());
    EXPECT_FALSE(GameState::vivarData->CheckIfFunky());
}

TEST_F(ParkTest, TierCardsComeFromTheThirdTierOnAndAlsoOnTheWayDown) {
    SaveBuilder().Pens(9, 25).Tutorial("TierUpgrade", 2).Write();
    Load();
    const auto& changes = Record(GameState::bulletin->SignalTierChanged);
    const auto& achievements = Record(GameState::bulletin->SignalTierReached);
    state->EvaluateProgress();
    EXPECT_THAT(achievements, SizeIs(3));
    GameState::playerData->tutorialAccounts.Set("TierUpgrade", 3);
    state->Refresh();
    for (PenData* pen : GameState::vivarData->penDatas)
        GameState::vivarData->RemoveAnimalFromPen(pen, 25);
    // Each of the nine pens keeps one animal, so 9 are left, which is Tiny. The sheep added next
    // makes 10 and brings back the Outback's tier.
    EXPECT_EQ(GameState::tierManager->currentTier->name, "Tiny");
    GameState::vivarData->AddAnimalToVivar(Animal("sheep"));
    EXPECT_EQ(GameState::tierManager->currentTier, GameState::animalPedia->GetRegionWithSlug("Outback")->tier);

    std::vector<std::string> cards;
    for (const auto& [from, to] : changes)
        cards.push_back(from->name + " to " + to->name);
    // Three tiers were reached on the way up, yet one upward card appears; the steps among the
    // lower tiers, down to Tiny and up again, add none.
    EXPECT_THAT(cards, ElementsAre("Medium to Big", "Big to Medium"));
}

} // namespace
