// A player's whole way through the game, read from the screen: a new park, a second region, a time machine that
// grows, every kind of animal, a request from space, a flight to the moon, and a rewind of time back to an empty park.
// The long stretches of play between the stages are prepared saves.

#include "game/core/quests/QuestManager.h"
#include "game/park/VivarSection.h"
#include "tests/play/RescuePlayer.h"
#include "tests/support/SaveBuilder.h"

#include <cstdlib>

namespace {

using namespace testing;

constexpr int ALL_KINDS = 84;
constexpr int KINDS_PER_REGION = 7;
constexpr int FULL_PEN = 25;

/// Text on the screen stays within it and clear of other text. Text whose centre lies beyond an edge, such as a
/// visitor's word on the next lot, is only peeking in.
void ExpectTextToFit(const std::vector<drive::Seen>& labels) {
    constexpr float SLACK = 1;
    const Rect screen{-Config::HALF_WIDTH - SLACK, -Config::HALF_HEIGHT - SLACK, Config::WIDTH + 2 * SLACK,
                      Config::HEIGHT + 2 * SLACK};
    for (const drive::Seen& label : labels) {
        const Rect box = label.bounds();
        EXPECT_TRUE(!screen.Contains(label.center()) || (box.xMin() >= screen.xMin() && box.xMax() <= screen.xMax() &&
                                                         box.yMin() >= screen.yMin() && box.yMax() <= screen.yMax()))
            << '"' << label.name << "\" at " << label.x << ", " << label.y << ", " << label.w << " by " << label.h;
    }
    for (auto one = labels.begin(); one != labels.end(); ++one) {
        for (auto other = one + 1; other != labels.end(); ++other) {
            const Rect a = one->bounds(), b = other->bounds();
            const bool isOverlapping = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > SLACK &&
                                       std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > SLACK;
            EXPECT_FALSE(isOverlapping) << '"' << one->name << "\" overlaps \"" << other->name << '"';
        }
    }
}

class Journey : public RescuePlayer, public WithParamInterface<std::pair<int, int>> {
protected:
    Journey() {
        machine.pixelWidth = GetParam().first;
        machine.pixelHeight = GetParam().second;
    }

    static VivarSection* park() { return VivarSection::instance; }

    /// Once the park is on screen.
    void GoTo(int VivarSection::*lot) {
        if (!WaitUntil([] { return park() != nullptr; }))
            throw std::runtime_error("The park is not on screen: " + DescribeScreen());
        park()->GoToLot(park()->*lot, true);
        Wait(1);
    }

    /// Ends this game and starts another on a park that has been played on to the state that `prepare` gives.
    void SkipAhead(const std::function<void(SaveBuilder&)>& prepare) {
        Quit();
        SaveBuilder save;
        prepare(save);
        save.Write();
        Start();
    }

    /// Once the screen has come to rest, checks that no text on it reaches past its edges or into other text. With
    /// VIVAR_JOURNEY_SHOTS set to a folder, it also keeps a picture of the screen there.
    void LookAt(std::string_view stage) {
        SCOPED_TRACE(stage);
        Wait(1);
        ExpectTextToFit(Look().labels);
        if (const char* folder = std::getenv("VIVAR_JOURNEY_SHOTS"))
            Shot(fmt::format("{}/{}x{}-{}.png", folder, machine.pixelWidth, machine.pixelHeight, stage));
    }

    void PressWhicheverIsShown(std::initializer_list<std::string_view> texts) {
        Wait(1);
        for (const std::string_view text : texts) {
            if (Sees(text)) {
                Press(text);
                return;
            }
        }
        ADD_FAILURE() << "None of the buttons is shown: " << DescribeScreen();
    }

    void StartANewPark() {
        Start();
        HearKeeper("Hi, I'm Vov.\n\nWelcome to YOUR vivar!");
        LookAt("entrance");
        BuyTheBalloon();
        LookAt("helipad");
        Press("START RESCUE!");
        HearKeeper("Let's rescue animals!\n\nTap the squares\nto find them.");
        LookAt("board");
        ASSERT_NO_FATAL_FAILURE(RescueUntilOneIsFound());
        HearKeeper("Animals in your vivar earn\nyou COINS. More animals\nmean more coins!");
    }

    /// Whatever the first trip found, a few minutes earn too little to be reported, but they earn.
    void ComeBackAfterAFewMinutes() {
        Wait(2);
        const int coins = CoinsShown();
        Quit();
        Clock(2 * 60);
        Start();
        Wait(2);
        EXPECT_FALSE(Sees("While you were away..."));
        EXPECT_GT(CoinsShown(), coins);
    }

    void GrowIntoASmallPark() {
        SkipAhead([](SaveBuilder& save) {
            save.TutorialsDone()
                .Tutorial("SecondRegion", 0)
                .Tutorial("CloudSync", 0)
                .Pen("cow", 6)
                .Pen("sheep", 4)
                .Unlock("Farm")
                .Edit([] { Core::playerData->currentRegion = Core::animalPedia->GetRegionWithSlug("Farm"); })
                .Away(2h);
        });
        Expect("While you were away...");
        LookAt("away");
        PressWhicheverIsShown({"Great!", "Awesome!", "Fancy!", "Superb!", "Ok!", "Yay!"});
        HearKeeper("Great work, you now\nhave 10 animals!");
        GoTo(&VivarSection::helipadIndex);
        const int coins = Core::playerData->coins;
        Press("AIRCRAFT\nHANGAR");
        Press("Buy OutHopper");
        Expect("Buy the OutHopper?");
        LookAt("outhopper");
        Press("Buy!");
        Expect("OUTBACK");
        EXPECT_EQ(Core::playerData->coins, coins - 1000);

        // The keeper has more to say when the first trip to the new region comes home.
        Wait(1);
        Press("START RESCUE!");
        Wait(3);
        LookAt("outback-board");
        PlayBoard();
        Press("Back to\nthe vivar");
        HearKeeper("Did you know you can\nenable Cloud Saves and\nBackups in the Options\nmenu?");
    }

    std::ptrdiff_t CountSprites(std::string_view namePrefix) {
        return std::ranges::count_if(Look().sprites,
                                     [&](const drive::Seen& s) { return s.name.starts_with(namePrefix); });
    }

    /// Three regions with ten of each kind: the time machine has begun to grow.
    void GrowThreeRegions() {
        SkipAhead([](SaveBuilder& save) {
            save.TutorialsDone()
                .Tutorial("TimeMachineUnlock", 0)
                .Tutorial("TimeMachineLot", 0)
                .Pens(3 * KINDS_PER_REGION, 10);
        });
        HearKeeper("Wow! Something exciting\nis happening to the\nleft of the Helipad.");
        GoTo(&VivarSection::timeMachineIndex);
        HearKeeper("This is the TIME MACHINE!");
        LookAt("time-machine-growing");
        EXPECT_THAT(Texts(), IsSupersetOf({"(NOT READY)", "3/10"}));
        EXPECT_EQ(CountSprites("Region/TimeMachine/platform"), 1);
        EXPECT_EQ(CountSprites("Region/TimeMachine/power_supply_base"), 1);
        EXPECT_EQ(CountSprites("Region/TimeMachine/pylon_"), 0);
        EXPECT_FALSE(Sees("TIME\nREWIND"));
    }

    /// Every kind, every pen full, and coins for a trip.
    void FillEveryPen() {
        SkipAhead([](SaveBuilder& save) {
            save.TutorialsDone()
                .Tutorial("SpaceUnlock", 0)
                .Tutorial("LaunchpadLot", 0)
                .Coins(5000)
                .Pens(ALL_KINDS, FULL_PEN)
                .Edit([] { Core::playerData->currentRegion = Core::animalPedia->GetRegionWithSlug("Farm"); });
        });
        HearKeeper("Wow! Your vivar is now\nbig enough to support\na LAUNCH PAD for\nspace ships!");
        LookAt("full-park");
        EXPECT_TRUE(Core::questManager->canQuest);

        GoTo(&VivarSection::timeMachineIndex);
        LookAt("time-machine");
        EXPECT_EQ(CountSprites("Region/TimeMachine/pylon_"), 6);
        EXPECT_EQ(CountSprites("Region/Groova/groova_ball/ball"), 1);
        Expect("(READY)");
        Expect("TIME\nREWIND");
    }

    /// A full park sends what it rescues to the space pen, and a request from space takes it from there.
    void AnswerARequestFromSpace() {
        GoTo(&VivarSection::helipadIndex);
        Press("START RESCUE!");
        Wait(3);
        ASSERT_NO_FATAL_FAILURE(RescueUntilOneIsFound());
        Wait(2);
        const std::vector<AnimalData*> held = Core::questManager->GetHeldAnimalDataList();
        ASSERT_THAT(held, Not(IsEmpty()));

        GoTo(&VivarSection::holdingPenIndex);
        Quest* quest = Core::questManager->quests.emplace_back(Make<Quest>());
        quest->owner = QuestOwner::WithSlug("Moon");
        quest->rewardSpaceCoins = 12;
        quest->neededAnimals = {held.front()};
        Core::questManager->timeUntilAddQuest = 1000;
        park()->Refresh();
        Wait(1);
        Press("Space reQuests");
        Wait(1);
        LookAt("requests");
        const int numHeld = Core::questManager->GetHeldAnimalCount();
        Press("SEND!");
        EXPECT_EQ(Core::playerData->spaceCoins, 12);
        EXPECT_EQ(Core::questManager->GetHeldAnimalCount(), numHeld - 1);
        Press("CLOSE");
        Wait(1);
        LookAt("space-pen");
    }

    void FlyToTheMoon() {
        GoTo(&VivarSection::launchPadIndex);
        HearKeeper("This is the LAUNCH PAD!");
        Press("SPACE\nHANGAR");
        Expect("Choose rescue spacecraft!");
        LookAt("space-hangar");
        Press("CLOSE");
        Wait(1);
        TapSprite("Region/LaunchPad/moon/rocket");
        Expect("Spend 10 space coins to\nrescue from the Moon region?");
        Press("Ok!");
        Wait(4);
        LookAt("moon-board");
        PlayBoard();
        Press("Back to\nthe vivar");
        Expect("START RESCUE!");
        Expect("MOON");
        EXPECT_EQ(Core::playerData->spaceCoins, 2);
    }

    void RewindTime() {
        GoTo(&VivarSection::timeMachineIndex);
        Press("TIME\nREWIND");
        Press("REWIND!");
        Expect("Confirm Rewind");
        LookAt("rewind");
        Wait(1);
        Press("REWIND!");
        Expect("Hi, I'm Vov.\n\nWelcome to YOUR vivar!", 20);
        LookAt("rewound");
        std::vector<std::string> pages;
        for (Wait(1); Sees("Next!"); Wait(1)) {
            std::ranges::copy(Texts(), std::back_inserter(pages));
            Tap("Next!");
        }
        std::ranges::copy(Texts(), std::back_inserter(pages));
        Press("Ok!");
        EXPECT_THAT(pages, Contains("You know, I've got the\nSTRONGEST feeling of\ndeja vu right now!"));
        EXPECT_EQ(Core::statsData->numTimeRewinds, 1);
        EXPECT_THAT(Core::vivarData->penDatas, IsEmpty());
        EXPECT_FALSE(Core::animalPedia->GetRegionWithSlug("Farm")->HasBeenUnlocked());
        EXPECT_EQ(Core::playerData->spaceCoins, 2) << "Space coins outlast a rewind";
        EXPECT_EQ(park()->timeMachineIndex, -1);
        Wait(1);
        Expect("ANIMALS", 10);
        EXPECT_TRUE(Sees("0"));
    }
};

TEST_P(Journey, FromAnEmptyParkToEveryAnimalAndBackThroughTime) {
    ASSERT_NO_FATAL_FAILURE(StartANewPark());
    ComeBackAfterAFewMinutes();
    GrowIntoASmallPark();
    GrowThreeRegions();
    FillEveryPen();
    ASSERT_NO_FATAL_FAILURE(AnswerARequestFromSpace());
    FlyToTheMoon();
    RewindTime();
}

// A small phone, and a tall one.
INSTANTIATE_TEST_SUITE_P(Screens, Journey, Values(std::pair{540, 960}, std::pair{1080, 2340}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

} // namespace
