#include "game/app/Core.h"
#include "game/rescue/road/BusGame.h"
#include "game/rescue/road/BusSection.h"
#include "game/rescue/road/LiveBus.h"
#include "game/ui/sections/SectionManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"
#include "tests/support/SavedRecord.h"

namespace {

class RoadGame : public PlayTest {
protected:
    void StartOnTheRoad() {
        Start();
        BusGame::selectedMode = BusGame::SelectedMode::None;
        Core::sectionManager->ShowSection(SectionType::Bus);
        Wait(1.5);
    }

    static const BusGame& game() { return *dynamic_cast<BusSection&>(*Core::sectionManager->currentSection()).busGame; }

    /// Keeps the bus in the air around the middle of the road until it has passed a few cars or hit one, and drives
    /// again if that was the very first.
    void DriveAndScore() {
        const float up = game().isFunky() ? -1 : 1;
        for (int attempt = 0; attempt < 10; attempt++) {
            Tap(0, 100);
            while (game().isDriving() && game().score() < 3) {
                if (game().liveBus().y() * up < -4)
                    Tap(0, 100);
                Play("frames 1");
            }
            Expect("GAME OVER!");
            if (game().score() > 0)
                return;
            Play("press \"PLAY\\nAGAIN!\"\nwait 1");
        }
    }
};

TEST_F(RoadGame, OneTapEndsWithNothingButAPointOfExperience) {
    SaveBuilder().TutorialsDone().Tutorial("FirstBus", 0).Pens(2).Asleep().Write();
    StartOnTheRoad();
    Play("press \"Next!\"\npress \"Next!\"\npress \"Ok!\"\nwait 1");
    EXPECT_TRUE(SeesSprite("Bus/finger")) << "answering the keeper does not start the drive";
    const int xp = Core::playerData->xp;
    Tap(0, 100);
    Expect("GAME OVER!");
    Expect("2 ANIMALS ASLEEP");
    const float wreckY = game().liveBus().y();
    Play("tap 0 120\nwait 3");
    EXPECT_EQ(game().liveBus().y(), wreckY);
    EXPECT_EQ(game().score(), 0);
    EXPECT_EQ(Core::playerData->coins, 0);
    EXPECT_EQ(Core::playerData->xp, xp + 1);
    EXPECT_EQ(Core::sectionManager->currentSection()->scale(), 1) << "the shake is over";
}

TEST_F(RoadGame, ADrivePaysByTheParksSizeAndItsBestIsSavedAfterLeaving) {
    EXPECT_EQ(BusGame::PayoutMultiplier(0, 84), 1);
    EXPECT_EQ(BusGame::PayoutMultiplier(84, 84), 10);
    SaveBuilder().TutorialsDone().Pens(42).Write();
    StartOnTheRoad();
    DriveAndScore();
    const int score = game().score();
    ASSERT_GT(score, 0);
    Wait(31);
    EXPECT_EQ(Core::statsData->GetCoinStat("busScoreCoins"), 5 * score);
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["bestCarsPassed"], "0") << "no autosave on the road";

    Play("press \"TO VIVAR?\"\npress \"Ok!\"\nwait 31");
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["bestCarsPassed"], std::to_string(score));
}

TEST_F(RoadGame, TheFunkyBusFallsUpwardAndKeepsItsOwnBest) {
    SaveBuilder().TutorialsDone().Edit([] { Core::playerData->hasBeenFunky = true; }).Write();
    StartOnTheRoad();
    Tap(0, 100);
    EXPECT_FALSE(game().isDriving()) << "no bus is chosen yet";
    TapSprite("Bus/play_button_funky");
    DriveAndScore();
    EXPECT_GT(Core::playerData->bestFunkyCarsPassed, 0);
    EXPECT_EQ(Core::playerData->bestCarsPassed, 0);

    Play("press \"PLAY\\nAGAIN!\"\nwait 1\ntap 0 100\nexpect \"GAME OVER!\"");
    EXPECT_EQ(game().liveBus().y(), 66);
}

TEST_F(RoadGame, PlayingAgainDuringTheShakeLeavesNothingBehind) {
    constexpr int ROUNDS = 20;
    SaveBuilder().TutorialsDone().Write();
    StartOnTheRoad();
    std::vector<std::size_t> liveObjects;
    for (int round = 0; round < ROUNDS; round++) {
        const Weak<Section> section = Core::sectionManager->currentSection();
        Play("tap 0 100\nexpect \"PLAY\\nAGAIN!\"\nframes 6\ntap \"PLAY\\nAGAIN!\"");
        ASSERT_GT(section->scale(), 1);
        Wait(1);
        ASSERT_FALSE(section);
        liveObjects.push_back(stats().objects);
    }
    // A few cars more or less are on the road at any moment, but a leak would add up from round to round.
    const auto half = liveObjects.begin() + ROUNDS / 2;
    EXPECT_LE(*std::max_element(half, liveObjects.end()), *std::max_element(liveObjects.begin(), half))
        << testing::PrintToString(liveObjects);
}

} // namespace
