/*
 * Tests the rules of the catalogue on a running park: patterns, earnings, prices, unlocking,
 * trophies, gardens and the pattern export. The tests set coins, statistics and rescued animals in
 * the shared GameState, call the catalogue's own methods and read the state back or listen to the
 * bulletin's signals. Within a test the steps build on one another, so their order matters.
 */
#include "game/catalogue/AniLevel.h"
#include "game/catalogue/CatalogueExport.h"
#include "game/catalogue/Gardener.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/economy/TierManager.h"
#include "tests/support/ParkTest.h"

#include <climits>

using testing::ElementsAre;
using CatalogueTest = ParkTest;

TEST_F(CatalogueTest, EveryAnimalCanBeFoundAndItsPatternFitsTheBoard) {
    ASSERT_EQ(GameState::animalPedia->allAnimals.size(), 84u);
    for (const AnimalData* animal : GameState::animalPedia->allAnimals) {
        SCOPED_TRACE(animal->slug);
        EXPECT_EQ(Animal(animal->slug), animal);
        const auto& cells = animal->tokenPattern.colRows;
        // Each axis is a pointer to a member, used first to find the outermost cell and then to
        // read its value. A pattern must touch column 0 and row 0 and stay below 4, so it can't
        // carry an empty margin.
        for (const auto axis : {&ColRow::col, &ColRow::row}) {
            EXPECT_EQ(std::ranges::min(cells, {}, axis).*axis, 0);
            EXPECT_LT(std::ranges::max(cells, {}, axis).*axis, 4);
        }
        EXPECT_EQ(cells.size() == 4, animal->rarity == &AnimalRarity::Common);
        // Titles start with a capital, so five letters are enough to look for. The unicorn is the
        // exception, as its first letter isn't spoken as a vowel.
        EXPECT_EQ(animal->titleArticle == "an",
                  std::string_view("AEIOU").find(animal->title[0]) != std::string::npos && animal->slug != "unicorn");
    }
    // Rows are written from the top but numbered from the bottom: the x that ends the first of
    // three rows is column 2, row 2, and the last row is row 0.
    EXPECT_THAT(TokenPattern("__x|___|xx").colRows, ElementsAre(ColRow{2, 2}, ColRow{0, 0}, ColRow{1, 0}));
}

TEST_F(CatalogueTest, EarningsFollowRegionAndRarity) {
    // The type has 64 bits because the sheep's 5 minutes are already 3,000,000,000 ticks, more
    // than a 32-bit int holds.
    constexpr std::int64_t MINUTE = 600'000'000;
    const std::tuple<const char*, double, int> CASES[] = {{"sheep", 3, 5},    {"cow", 5, 30},     {"unicorn", 7, 60},
                                                          {"chicken", 9, 60}, {"monkey", 8, 15},  {"goat", 12, 10},
                                                          {"moonkey", 9, 10}, {"marsten", 16, 60}};
    for (const auto& [slug, coins, minutes] : CASES) {
        EXPECT_EQ(Animal(slug)->coinsPerMinute, coins) << slug;
        EXPECT_EQ(Animal(slug)->awakeIncrementTicks, minutes * MINUTE) << slug;
    }
}

TEST_F(CatalogueTest, TripsGetDearerUpToACeilingAndFreedomPaysAShare) {
    // A trip to the farm costs 10 more each time: 19 trips give 100 + 190 = 290, and 190 trips
    // reach 2000 exactly. INT_MAX shows that the price stays there and doesn't overflow, and -1
    // that a negative count is treated as none. A freed sheep still pays 100 at a price of 290, so
    // its share has a lower limit.
    const std::tuple<const char*, int, int, int> CASES[] = {
        {"sheep", 0, 100, 100},    {"sheep", -1, 100, 100},        {"sheep", 19, 290, 100},
        {"sheep", 190, 2000, 300}, {"sheep", INT_MAX, 2000, 300},  {"unicorn", 190, 2000, 500},
        {"moonkey", 0, 10, 2000},  {"rover", INT_MAX, 400, 80'000}};
    for (const auto& [slug, trips, price, freedomCoins] : CASES) {
        SCOPED_TRACE(testing::Message() << slug << " after " << trips);
        const RegionData* region = Animal(slug)->region;
        GameState::statsData->SetStat("exCount_" + region->slug, trips);
        EXPECT_EQ(region->GetExploreCost(), price);
        EXPECT_EQ(Animal(slug)->GetFreedomCoins(), freedomCoins);
    }
}

TEST_F(CatalogueTest, ATripIsPaidInItsRegionsCurrencyAndAnEmptyOneIsNotCounted) {
    GameState::playerData->coins = 1000;
    GameState::playerData->spaceCoins = 50;
    Region("Farm")->PurchaseRescueTrip();
    Region("Moon")->PurchaseRescueTrip();
    Region("Moon")->HandleNoAnimalsOrGlimFound();

    // The farm's trip counts, and the next one costs 110. The moon's came back empty: its 10 space
    // coins stay spent, but the price doesn't rise.
    EXPECT_EQ(GameState::playerData->coins, 900);
    EXPECT_EQ(GameState::playerData->spaceCoins, 40);
    EXPECT_EQ(GameState::statsData->GetCoinStat("exCost_Farm"), -100);
    EXPECT_EQ(Region("Farm")->GetExploreCost(), 110);
    EXPECT_EQ(Region("Moon")->GetExploreCost(), 10);
}

TEST_F(CatalogueTest, AVehicleTakesCoinsAndALargeEnoughPark) {
    const RegionData* outback = Region("Outback");
    GameState::playerData->coins = 1000;
    // One animal short of the goal isn't enough. The pig that completes it is of another kind than
    // the sheep, so the park's total decides.
    Rescue("sheep", outback->tier->numAnimals - 1);
    EXPECT_FALSE(outback->CheckIsPurchasable());
    Rescue("pig", 1);
    EXPECT_TRUE(outback->CheckIsPurchasable());
    GameState::playerData->coins = 999;
    EXPECT_FALSE(outback->CheckIsPurchasable());

    // The coins are still at 999, which shows that Mars is paid for in space coins.
    GameState::playerData->spaceCoins = 1000;
    EXPECT_TRUE(Region("Mars")->CheckIsPurchasable());
    EXPECT_FALSE(Region("Moon")->CheckIsPurchasable()) << "it is unlocked from the start";
}

TEST_F(CatalogueTest, RewindsOpenTheTimelessAnimalsInTurn) {
    // The first rewind opens the farm and the twelfth Mars, after which no region is next. Counts
    // outside this range behave like the nearest end, so -3 has nothing open yet.
    const std::tuple<int, RegionData*, RegionData*> CASES[] = {{-3, nullptr, Region("Farm")},
                                                               {1, Region("Farm"), Region("Outback")},
                                                               {12, Region("Mars"), nullptr},
                                                               {INT_MAX, Region("Mars"), nullptr}};
    for (const auto& [rewinds, newest, next] : CASES) {
        GameState::statsData->numTimeRewinds = rewinds;
        EXPECT_EQ(GameState::animalPedia->GetNewestTimelessRegionUnlocked(), newest);
        EXPECT_EQ(GameState::animalPedia->GetNextTimelessRegionUnlocked(), next);
    }
}

TEST_F(CatalogueTest, LevelsAndTrophiesChangeAtTheirGoals) {
    for (const auto& [count, index] : {std::pair{4, 0}, {5, 1}, {24, 4}, {25, 5}})
        EXPECT_EQ(AniLevel::GetLevelForPenCount(count)->index, index);

    std::vector<std::string> trophies;
    // The freed count is read inside the handler, so "Bronze10" shows that the tenth pig was
    // already counted when the signal came.
    GameState::bulletin->SignalTrophyEarned.Connect(&listener, [&](const AnimalData* animal, const TrophyType* trophy) {
        trophies.push_back(trophy->title + std::to_string(animal->GetFreedCount()));
    });
    // Fifteen more pigs after the last goal show that no trophy is given twice.
    for (int i = 0; i < 55; i++)
        Animal("pig")->Free();
    EXPECT_THAT(trophies, ElementsAre("Bronze10", "Silver20", "Gold30", "Diamond40"));
    EXPECT_EQ(GameState::playerData->xp, 165);
}

TEST_F(CatalogueTest, AnAnimalIsAMysteryUntilItHasAPen) {
    // The space is hidden as well: ten question marks for the ten characters of "Polar Bear".
    EXPECT_EQ(Animal("polarbear")->GetAnimalTitle(), "??????????");
    Rescue("polarbear", 1);
    EXPECT_EQ(Animal("polarbear")->GetAnimalTitle(), "Polar Bear");
}

TEST_F(CatalogueTest, AGardenIsAwardedOnceForAFullPenOrAFreedAnimalAndThenKept) {
    std::vector<std::string> announced;
    GameState::bulletin->SignalGardenAdded.Connect(&listener,
                                                   [&](RegionData* region) { announced.push_back(region->slug); });

    // A pen is full at 25, so 24 zebras earn nothing yet.
    Rescue("zebra", 24);
    Animal("koala")->Free(); // It has no pen.
    EXPECT_THAT(announced, ElementsAre());

    // The 25th zebra wins the Savanna's garden. The full pen of hippos belongs to the same region
    // and isn't announced again, and the freed pig, which does have a pen, wins the farm's.
    Rescue("zebra", 1);
    Rescue("hippo", 25);
    Rescue("pig", 1);
    Animal("pig")->Free();
    EXPECT_THAT(GameState::gardener->gardenRegions, ElementsAre(Region("Farm"), Region("Savanna")));

    // Savanna's pens are no longer full after this, yet the garden stays through the Init below.
    for (PenData* pen : GameState::vivarData->GetPensForRegion(Region("Savanna")))
        GameState::vivarData->RemoveAnimalFromPen(pen, 5);
    // With its flag cleared, the farm earns its garden again from the pig freed earlier, which is
    // why "Farm" is announced twice and "Savanna" once.
    Region("Farm")->SetHasGarden(false);
    GameState::gardener->Init();
    EXPECT_THAT(GameState::gardener->gardenRegions, ElementsAre(Region("Farm"), Region("Savanna")));
    EXPECT_THAT(announced, ElementsAre("Savanna", "Farm", "Farm"));
}

TEST_F(CatalogueTest, ThePatternExportKeepsEachAnimalInItsColumns) {
    ExportAllAnimalPatterns(*GameState::animalPedia);
    const std::string table = platform::Files::Get().Read("AnimalPatterns.txt", MAX_EXPORT_BYTES).bytes;
    // An animal takes as many columns as its pattern is wide and an empty one after it: five tabs
    // follow the sheep with its four cells in a row, three the pig and two the rabbit. In the
    // second row the sheep has no cells, but its five tabs remain and keep the pig in its place.
    EXPECT_THAT(table, testing::StartsWith("Sheep\t\t\t\t\tPig\t\t\tRabbit\t\t"));
    EXPECT_THAT(table, testing::HasSubstr("\nx\tx\tx\tx\t\tx\tx\t\tx\t\t"));
    EXPECT_THAT(table, testing::HasSubstr("\n\t\t\t\t\tx\tx\t\tx\t\t"));
}
