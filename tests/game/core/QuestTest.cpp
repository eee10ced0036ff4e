/*
 * Checks the quests from their start to their payment: when they begin, what GenerateQuest may ask
 * for and pay, how held animals are used up, and what survives a load. The tests drive the quest
 * manager by rescuing animals into pens, moving the frame clock on second by second, or feeding it
 * a saved record, and then compare its fields or the JSON it would save. Generated quests are
 * random, so their limits are checked over many draws.
 */
#include "game/core/quests/QuestGenerator.h"
#include "game/core/quests/QuestManager.h"
#include "tests/support/ParkTest.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <set>

class QuestTest : public ParkTest {
protected:
    // Fills the pens of the animals from index `from` up to but not including `to`, so FillPens(0,
    // 14) and FillPens(14, 15) together fill 15 without overlap.
    static void FillPens(int from, int to) {
        for (int i = from; i < to; i++)
            Rescue(GameState::animalPedia->allAnimals[i]->slug, 25);
    }

    // Update runs after each single second rather than once after a long jump, so whatever the
    // manager does by the clock has its chance every second.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; i++) {
            frameClock.Advance(1);
            manager.Update();
        }
    }

    // Reads the quest manager's record alone, not a whole save. Pens are not touched, so a test
    // stocks them first.
    void Load(std::string_view record) { manager.InitWithJSON(ParseJson(record)); }
    std::string Saved() const { return ToJsonText(manager.GetJSON()); }

    // Bound once, when the fixture is built. The tests go on using it after a rewind, so the
    // rewind must reset this manager and not put another in its place.
    QuestManager& manager = *GameState::questManager;
};

TEST_F(QuestTest, TheFifteenthFullPenFromEarthStartsQuestsAndThreeOwnersPostThem) {
    FillPens(0, 14);
    Rescue("moonkey", 25);
    Wait(100);
    // Fifteen pens are full here, but the moonkey's does not count towards the fifteen from Earth.
    EXPECT_FALSE(manager.canQuest);
    EXPECT_TRUE(manager.quests.empty());

    FillPens(14, 15);
    Wait(1);
    EXPECT_EQ(manager.quests.size(), 1u);
    Wait(1000);
    std::set<const QuestOwner*> owners;
    for (const Quest* quest : manager.quests)
        owners.insert(quest->owner);
    EXPECT_EQ(manager.quests.size(), 3u);
    EXPECT_EQ(owners.size(), 3u);

    state->RewindTime();
    EXPECT_EQ(Saved(), R"({"heldAnimals":"","quests":[],"canQuest":"0"})");
}

TEST_F(QuestTest, NoQuestMixesRegionsOrAsksTooMuch) {
    const auto& all = GameState::animalPedia->allAnimals;
    const std::vector candidates(all.begin(), all.begin() + 70);
    std::size_t mostKinds = 0;
    for (int i = 0; i < 3000; i++) {
        // Over 3000 rounds the count runs from 0 to 249 twelve times, so the limits below are
        // tried at many stages of the game.
        GameState::statsData->SetStat("exCount_Moon", i % 250);
        const Quest* quest = GenerateQuest(candidates);
        const auto& animals = quest->neededAnimals;
        // This must stop the test on an empty quest, since the next check reads animals[0].
        ASSERT_THAT(animals.size(), testing::AllOf(testing::Ge(1u), testing::Le(10u)));
        ASSERT_THAT(animals, testing::Each(testing::Field(&AnimalData::region, animals[0]->region)));
        ASSERT_THAT(quest->rewardSpaceCoins, testing::AllOf(testing::Ge(1), testing::Le(300)));
        mostKinds = std::max(mostKinds, std::set(animals.begin(), animals.end()).size());
    }
    // Checks both sides at once: no quest asked for more than three kinds, and at least one asked
    // for three.
    EXPECT_EQ(mostKinds, 3u);
}

TEST_F(QuestTest, TheRewardIsWhatTheAnimalsAreWorthRoundedUp) {
    // Eight sheep at 15,000 coins use up the effort; what a richer budget has left over is not paid.
    GameState::statsData->SetStat("exCount_Moon", 190);
    int best = 0;
    for (int i = 0; i < 200; i++) {
        const Quest* quest = GenerateQuest({Animal("sheep")});
        EXPECT_LE(quest->rewardSpaceCoins, RoundQuestReward(15 * std::ssize(quest->neededAnimals)));
        best = std::max(best, quest->rewardSpaceCoins);
    }
    // Each sheep is worth 15 space coins, so eight of them give 8 * 15 = 120, which needs no
    // rounding.
    EXPECT_EQ(best, 120);
    // Above 100 the reward goes up to the next ten, from 51 to 100 to the next five, and small
    // ones stay as they are. Nothing falls below 1.
    for (const auto& [raw, rounded] : {std::pair{101, 110}, {100, 100}, {96, 100}, {51, 55}, {49, 49}, {-7, 1}})
        EXPECT_EQ(RoundQuestReward(raw), rounded);
}

TEST_F(QuestTest, AQuestPaysOnceAndOnlyWhenItsAnimalsAreHeld) {
    FillPens(0, 2);
    Load(R"({"heldAnimals":"sheep:1,pig:1","quests":[{"reward":"25","owner":"Mars","animals":"sheep,sheep,pig"}]})");
    Quest* quest = manager.quests.at(0);
    // One sheep is held and the quest wants two, so it must neither pay nor take anything.
    manager.CompleteQuest(quest);
    EXPECT_EQ(GameState::playerData->spaceCoins, 0);

    // The single | makes both calls in each pass, and the loop ends when both are refused in the
    // same pass, at 10 of each. The quest then takes two sheep and one pig, which leaves the 8 and
    // 9 saved below.
    while (manager.HoldAnimal(Animal("sheep")) | manager.HoldAnimal(Animal("pig"))) {
    }
    EXPECT_FALSE(manager.HoldAnimal(Animal("cow")));
    manager.CompleteQuest(quest);
    manager.CompleteQuest(quest);
    EXPECT_EQ(GameState::playerData->spaceCoins, 25);
    EXPECT_EQ(GameState::statsData->GetSpaceCoinsStat("Quest"), 25);
    EXPECT_EQ(Saved(), R"({"heldAnimals":"sheep:8,pig:9","quests":[],"canQuest":"0"})");
}

TEST_F(QuestTest, LoadingKeepsWhatFitsThePark) {
    Rescue("sheep", 25);
    for (const char* slug : {"pig", "rabbit", "horse", "cow", "moonkey"})
        Rescue(slug, 1);
    Animal("rabbit")->Free();
    Load(R"({"heldAnimals":"cow:-4,yeti:2,pig:12,horse:x,moonkey:1","canQuest":"1","quests":[
        7, {"animals":"dodo"}, {"reward":"9"}, {"owner":"Pluto","animals":"pig,dodo,,pig"}]})");
    // The sheep with their full pen and the freed rabbit get an entry at 0 without being in the
    // record, and the cow's -4 becomes 0. The horse's unreadable count, the yeti and the moonkey
    // are dropped. A quest survives if one known animal is left in it: an unknown owner becomes
    // Moon and a missing reward 0.
    EXPECT_EQ(Saved(), R"({"heldAnimals":"sheep:0,pig:12,rabbit:0,cow:0",)"
                       R"("quests":[{"reward":"0","owner":"Moon","animals":"pig,pig"}],"canQuest":"1"})");

    Load(R"({"heldAnimals":"sheep:2147483647,pig:2","quests":"none"})");
    // INT_MAX sheep and two pigs would overflow an int, so the count stops at INT_MAX. The list is
    // bounded on its own and does not hold one entry for each of them.
    EXPECT_EQ(manager.GetHeldAnimalCount(), INT_MAX);
    EXPECT_EQ(manager.GetHeldAnimalDataList().size(), 37u);
}
