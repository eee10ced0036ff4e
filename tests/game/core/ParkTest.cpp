#include "tests/support/StateTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class ParkTest : public StateTest {
protected:
    static AnimalData* Animal(std::string_view slug) { return Core::animalPedia->GetAnimalWithSlug(slug); }
};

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
    const auto& builds = Record(Core::bulletin->SignalBuildStarted);
    for (const char* slug : {"horse", "sheep", "horse"})
        Core::vivarData->AddAnimalToVivar(Animal(slug));
    EXPECT_THAT(builds, SizeIs(2));
    EXPECT_THAT(Core::vivarData->penDatas, ElementsAre(PenOf("sheep"), PenOf("horse")));
    EXPECT_EQ(PenOf("horse")->count, 2);
    EXPECT_EQ(Ticks(PenOf("horse")->buildTimer.ticksLeft), 3min);
}

TEST_F(ParkTest, FillingAPenOpensItsGardenQuestsAndTheToys) {
    SaveBuilder().Pens(15, 20).Pen("lion", 24).Write();
    Start();
    const int before = Core::vivarData->GetVivarAnimalCount();
    ASSERT_EQ(before, 324);
    const auto& arrivals = Record(Core::bulletin->SignalAnimalArrived);
    std::string calls;
    for (int i = 0; i < 2; i++) {
        Core::vivarData->AddAnimalToVivar(
            Animal("lion"), [&](auto) { calls += "added "; }, [&](auto) { calls += "full"; });
    }
    EXPECT_EQ(calls, "added full");
    EXPECT_THAT(arrivals, ElementsAre(325, 325));
    EXPECT_TRUE(Animal("lion")->region->HasGarden());
    EXPECT_EQ(Core::vivarData->GetNumHoldablePens(), 1);

    Core::vivarData->RemoveAnimalFromPen(PenOf("lion"), INT_MAX);
    EXPECT_EQ(PenOf("lion")->count, 1);
    EXPECT_TRUE(Core::playerData->areToysUnlocked);
}

TEST_F(ParkTest, ATimelessAnimalCountsOnlyWhileItIsOffered) {
    SaveBuilder().Region("Farm", 25).Region("Outback", 10).Region("Savanna", 10).Pen("lion", 9).Write();
    Start();
    const VivarData& park = *Core::vivarData;
    EXPECT_EQ(park.GetNumFullRegions(), 1);
    EXPECT_EQ(park.GetNumRegionsReadyForRewind(), 2);
    EXPECT_EQ(park.GetNumPensInRegionReadyForRewind(Animal("lion")->region), 5);

    Core::statsData->numTimeRewinds = 1;
    Core::RecalculateTimelessAnimalAvailability();
    EXPECT_EQ(park.GetNumFullRegions(), 0);
    EXPECT_EQ(park.GetNumRegionsReadyForRewind(), 1);
    Core::statsData->numTimeRewinds = INT_MAX;
    EXPECT_EQ(park.GetNumRegionsRequiredForRewind(), Core::animalPedia->regions.back()->numRegionsForTimeRewind);
}

TEST_F(ParkTest, TheFunkNeedsEveryDiamond) {
    Start();
    for (const AnimalData* animal : Core::animalPedia->allAnimals)
        Core::statsData->SetStat("freeAni_" + animal->slug, INT_MAX);
    EXPECT_TRUE(Core::vivarData->CheckIfFunky());
    EXPECT_EQ(Core::vivarData->GetVivarFreedCount(), INT_MAX);

    Core::statsData->SetStat("freeAni_" + Core::animalPedia->allAnimals.back()->slug, 39);
    EXPECT_EQ(Core::vivarData->CountDiamondTrophies(), 83);
    EXPECT_TRUE(Core::vivarData->CheckAllStandardDiamondsComplete());
    EXPECT_FALSE(Core::vivarData->CheckIfFunky());
}

TEST_F(ParkTest, TierCardsComeFromTheThirdTierOnAndAlsoOnTheWayDown) {
    SaveBuilder().Pens(9, 25).Tutorial("TierUpgrade", 2).Write();
    Load();
    const auto& changes = Record(Core::bulletin->SignalTierChanged);
    const auto& achievements = Record(Core::bulletin->SignalTierReached);
    state->EvaluateProgress();
    EXPECT_THAT(achievements, SizeIs(3));
    Core::playerData->tutorialAccounts.Set("TierUpgrade", 3);
    state->Refresh();
    for (PenData* pen : Core::vivarData->penDatas)
        Core::vivarData->RemoveAnimalFromPen(pen, 25);
    EXPECT_EQ(Core::tierManager->currentTier->name, "Tiny");
    Core::vivarData->AddAnimalToVivar(Animal("sheep"));
    EXPECT_EQ(Core::tierManager->currentTier, Core::animalPedia->GetRegionWithSlug("Outback")->tier);

    std::vector<std::string> cards;
    for (const auto& [from, to] : changes)
        cards.push_back(from->name + " to " + to->name);
    EXPECT_THAT(cards, ElementsAre("Medium to Big", "Big to Medium"));
}

} // namespace
