#include "game/app/Core.h"
#include "game/core/BusConfig.h"
#include "game/rescue/road/BusGame.h"
#include "game/rescue/road/BusSection.h"
#include "game/rescue/road/LiveBus.h"
#include "game/ui/sections/SectionManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"
#include "tests/support/SavedRecord.h"

#include <set>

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

// The bus crashes only into a car that overlaps its box of BUS_HIT_HEIGHT: held between two lanes, nearer one than the
// box's half height, it hits that lane's traffic; a little further off the cars pass above or below it.
TEST_F(RoadGame, TheBusCrashesIntoACarOnlyWithinItsHitBox) {
    using namespace BusConfig;
    constexpr int LANE = NUM_LANES / 2;
    const struct {
        float offLane;
        bool crashes;
    } cases[] = {{BUS_HIT_HEIGHT / 2 - 0.5f, true},
                 {-(BUS_HIT_HEIGHT / 2 - 0.5f), true},
                 {BUS_HIT_HEIGHT / 2 + 1.5f, false},
                 {-(BUS_HIT_HEIGHT / 2 + 1.5f), false}};
    SaveBuilder().TutorialsDone().Write();
    for (const auto& [offLane, crashes] : cases) {
        SCOPED_TRACE(offLane);
        StartOnTheRoad();
        Tap(0, 100);
        ASSERT_TRUE(game().isDriving());
        auto& bus = const_cast<LiveBus&>(game().liveBus());
        const float target = LiveLaneY(LANE) + offLane;
        // How far a flap carries the bus in a frame, to hold it at the same height frame after frame.
        bus.Flap();
        const float from = bus.y();
        Frames(1);
        const float rise = bus.y() - from;
        // The lane's cars that came level with the bus.
        std::set<const Car*> level;
        for (int frame = 0; frame < 60 * 10 && game().isDriving(); frame++) {
            bus.SetY(target - rise);
            bus.Flap();
            Frames(1);
            ASSERT_NEAR(bus.y(), target, 0.01f);
            for (const Car* car : game().lanes()[LANE].cars()) {
                if (std::abs(car->x() - bus.x()) < BUS_HIT_WIDTH / 2)
                    level.insert(car);
            }
        }
        EXPECT_EQ(!game().isDriving(), crashes);
        EXPECT_GE(level.size(), crashes ? 1u : 2u) << "The lane's cars came by the bus";
        Kill();
    }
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
