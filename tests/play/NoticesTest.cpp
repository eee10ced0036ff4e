/*
 * Plays through saved parks to check the notices the game raises: cards, toasts and the request
 * for a rating. Each test writes its save with SaveBuilder before Start, then taps like a player
 * and compares the screen with the state held in Core. Restart comes in where a test asks whether
 * something was remembered.
 */
#include "game/core/economy/Accountant.h"
#include "game/events/cards/CardManager.h"
#include "game/events/cards/InfoManager.h"
#include "game/events/cards/ParkCards.h"
#include "game/park/VivarSection.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

using NoticesTest = PlayTest;

constexpr auto PARTY_STARTED = "THE GROOVA PARTY HAS STARTED!";
constexpr auto PIG_BUILT = "Pig HABITAT\nHAS FINISHED CONSTRUCTION!";
constexpr auto COW_BUILT = "Cow HABITAT\nHAS FINISHED CONSTRUCTION!";

TEST_F(NoticesTest, TheWakeCardSellsOnePartyToADoubleTap) {
    SaveBuilder().TutorialsDone().Glim(5).Pens(10).Asleep().Write();
    Start();
    Wait(2);
    EXPECT_TRUE(Sees("×10"));
    // y grows upwards, so the sleep card stands above the wake card.
    EXPECT_GT(Sprite("UI/Cards/Card_Sleep").y, Sprite("UI/Cards/Card_GroovaWake").y);

    TapSprite("UI/Cards/Card_Sleep");
    // The sleep card only travels: the view lands on the lot right of the entrance, and ×10 still
    // shows since no pen was woken.
    EXPECT_EQ(VivarSection::instance->activeLotIndex(), VivarSection::instance->entranceIndex + 1);
    EXPECT_TRUE(Sees("×10"));

    TapSprite("UI/Cards/Card_GroovaWake");
    Wait(1);
    // The button's place is kept so that the second tap hits the same spot while the popup closes.
    // 5 glim less one party leaves 4; a second sale would leave 3.
    const drive::Seen buy = Label("Paaarty!");
    Tap(buy);
    Tap(buy);
    EXPECT_EQ(Core::playerData->glim, 4);
    Expect(PARTY_STARTED);
    Expect("GROOVA LEFT:");
    EXPECT_TRUE(SeesSprite("Region/Groova/groova_ball/ball0") || SeesSprite("Region/Groova/groova_ball/ball1") ||
                SeesSprite("Region/Groova/groova_ball/ball2"));
    Wait(1);
    EXPECT_FALSE(SeesSprite("UI/Cards/Card_Sleep"));
    EXPECT_FALSE(SeesSprite("UI/Cards/Card_GroovaWake"));

    Clock(60);
    Expect("THE GROOVA PARTY HAS ENDED :(", 1);
    ExpectGone(PARTY_STARTED, 0.5);
    ExpectGone("GROOVA LEFT:", 0.5);
}

TEST_F(NoticesTest, ToastsTakeTurnsWaitForPopupsAndSkipWhatIsNoLongerTrue) {
    // The pens finish one second apart, so the cow's toast falls due while the pig's is still up
    // and has to queue.
    SaveBuilder().TutorialsDone().Pen("pig").Building(2s).Pen("cow").Building(3s).Write();
    Start();
    Wait(1);
    const auto headerY = [&] { return Sprite("UI/Header/HeaderBG").y; };
    const float restingY = headerY();
    Expect(PIG_BUILT);
    Back();
    // Back has put a popup up. The five-second party starts and ends during the ten seconds behind
    // it, while the header stays lowered by one toast's height.
    Core::accountant->StartGroova(Ticks(5s).count());
    Wait(10);
    EXPECT_NEAR(headerY(), restingY - Config::TOAST_HEIGHT, 0.1);
    Press("Cancel");
    Wait(4);
    EXPECT_TRUE(Sees(PIG_BUILT));

    // The party was over before its turn came.
    EXPECT_TRUE(WaitUntil([&] { return Sees(COW_BUILT) || Sees(PARTY_STARTED); }, 2));
    Press(COW_BUILT);
    EXPECT_TRUE(VivarSection::instance->CheckIfPenIsActiveLot(PenOf("cow")));
    Expect("THE GROOVA PARTY HAS ENDED :(", 1);
    Wait(6);
    EXPECT_NEAR(headerY(), restingY, 0.1);
}

TEST_F(NoticesTest, ARefreshClearsTheFeedAndTheHeaderKeepsAlternating) {
    SaveBuilder().TutorialsDone().Pen("pig", 3).Write();
    Start();
    Wait(1);
    Core::cardManager->AddCard(Make<BuildCard>(PenOf("pig")), true);
    EXPECT_FALSE(Core::cardManager->IsShowing());
    // The second card is dropped as a duplicate and the third goes in unchecked, so three calls
    // make ×2.
    for (const bool shouldCheckDuplicates : {true, true, false})
        Core::cardManager->AddCard(Make<AskForRatingCard>(), shouldCheckDuplicates);
    Expect("×2");

    Core::ReloadAndRefresh();
    EXPECT_FALSE(Core::cardManager->IsShowing());
    ExpectGone("COINS/MIN", 11);
    EXPECT_TRUE(Sees("ANIMALS") && Sees("3"));
    Expect("COINS/MIN");
}

TEST_F(NoticesTest, ATierCardNamesTheNewAircraftAndDoesNotReturn) {
    SaveBuilder().TutorialsDone().Tutorial("TierUpgrade", 0).Pens(4, 20).Write();
    Start();
    Wait(1);
    const Tier* tier = Core::tierManager->currentTier;
    TapSprite("UI/Cards/Card_Star");
    Press("Next!");
    Expect("That means you can buy\nthe " + tier->region->aircraft.title + " at\nthe AIRCRAFT HANGAR!");
    Restart();
    Wait(1);
    EXPECT_FALSE(SeesSprite("UI/Cards/Card_Star"));
}

TEST_F(NoticesTest, TheRatingIsAskedForOnceAndItsLinkRespectsProtectedMode) {
    SaveBuilder().TutorialsDone().Edit([] { Core::playerData->totalInGameTicks = Ticks(35min + 30s).count(); }).Write();
    machine.settings.links.storePage = "https://example.org/rate";
    Start();
    EXPECT_FALSE(Core::infoManager->DoRatingCheck());
    // Play time starts at 35:30, where the check still says no; 62 seconds later it stands at
    // about 36:32 and the card is there.
    Wait(62);
    Core::settingsData->toddlerModeOn = true;
    TapSprite("UI/Cards/Card_Info");
    Press("Rate It!");
    Expect("Protected Mode is On");
    EXPECT_THAT(Reported("url", "url"), testing::IsEmpty());

    Back();
    Wait(1);
    Core::settingsData->toddlerModeOn = false;
    // The rating popup stayed open beneath the notice, so the same button can be pressed again.
    Press("Rate It!");
    EXPECT_THAT(Reported("url", "url"), testing::ElementsAre("https://example.org/rate"));
    Restart();
    EXPECT_FALSE(Core::infoManager->DoRatingCheck());
}

} // namespace
