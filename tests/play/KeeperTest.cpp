/*
 * Drives the running game through the keeper's speeches and checks their wording, size, order and
 * rewards. Most tests write a save first, start the game on it, and then make a speech come up by
 * restarting into the park, by moving to a lot or by calling a Tutor handler. The fixture's Listen
 * reads the speech and taps it through to its Ok, which is what lets follow-ups, rewards and
 * queued speeches proceed. Progress carries over a restart, so the order of the ReturnToPark calls
 * within a test is part of what it checks.
 */
#include "game/catalogue/TrophyType.h"
#include "game/catalogue/items/Hatter.h"
#include "game/core/economy/Accountant.h"
#include "game/events/cards/ParkCards.h"
#include "game/events/tutorial/Tutor.h"
#include "game/events/tutorial/TutorialPopup.h"
#include "game/park/VivarSection.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Writes the counters straight into statAccounts instead of freeing animals one at a time, so no
// freeing events run. SaveBuilder::Edit takes it as a plain function.
void FreeEveryKind() {
    for (const AnimalData* animal : Core::animalPedia->allAnimals)
        Core::statsData->statAccounts.Set("freeAni_" + animal->slug, Config::MAX_FREED_ANIMALS);
}

class KeeperTest : public PlayTest {
protected:
    // Null both when no popup is up and when the current one is of another kind, so it also serves
    // as a condition for WaitUntil.
    static TutorialPopup* Speech() { return dynamic_cast<TutorialPopup*>(Core::popupManager->currentPopup()); }

    /// Taps through the speech that is showing or about to, checks that every page fits, and returns the pages.
    TutorialPopup::Pages Listen() {
        // Silence is a valid outcome here: the empty list is how tests assert that the keeper has
        // nothing to say.
        if (!WaitUntil(Speech, 1))
            return {};
        // Copied, because the popup is finished with after the last tap while the caller still
        // needs its pages.
        const TutorialPopup::Pages pages = Speech()->messages;
        for (std::size_t i = 0; i < pages.size(); i++) {
            Wait(1);
            const drive::Seen text = Label(pages[i]);
            // Not fatal, so an oversized page is reported and the speech is still tapped to its
            // end.
            EXPECT_TRUE(text.w <= 140 && text.h <= 70) << pages[i] << ": " << text.w << " by " << text.h;
            // The button changes on the last page: three pages take "Next!", "Next!", "Ok!".
            Tap(i + 1 < pages.size() ? "Next!" : "Ok!");
        }
        return pages;
    }

    /// Opens the park anew, and returns the first page that the keeper has to say.
    std::string ReturnToPark() {
        Restart();
        const TutorialPopup::Pages pages = Listen();
        return pages.empty() ? "" : pages[0];
    }
};

// Neither Back nor a tap beside the buttons may close or advance the intro, so its second page
// must still be up. Because the Ok was never reached, the restart begins at page one again; that
// ReturnToPark does reach it, so the next one is silent.
TEST_F(KeeperTest, TheIntroReturnsUntilItsOkAndTwoCopiesOfTheBalloonPayOnce) {
    Start();
    Press("Next!");
    Back();
    Tap(0, 120);
    Expect("I'll help you learn how to\nrun things around here!");
    EXPECT_THAT(ReturnToPark(), StartsWith("Hi, I'm Vov."));
    EXPECT_EQ(ReturnToPark(), "");

    const int coins = Core::playerData->coins;
    VivarSection::instance->GoToLot(VivarSection::instance->helipadIndex, false);
    ASSERT_TRUE(WaitUntil(Speech));
    // Raising the lot change again while the first speech is still up queues a second copy. Both
    // get their Ok, yet the coins must rise by 2,500 and not by 5,000.
    Tutor::HandleActiveLotChange();
    for (int copy = 0; copy < 2; copy++)
        EXPECT_THAT(Listen(), Contains("Here are 2,500 coins,\nnow go get some animals!"));
    EXPECT_EQ(Core::playerData->coins, coins + 2500);
}

TEST_F(KeeperTest, AFinishedParkHearsOneStepAtEachStartInOrder) {
    // Set before the game starts, because the hat step only speaks in December;
    // OutsideDecemberTheHatsComeWithoutAWord covers the other case.
    clock.SetUtcTicks(*platform::ParseUtcTime("2031-12-24T12:00:00Z"));
    SaveBuilder save;
    save.Tutorial("Intro").Glim(0).Pens(84, 25).Asleep().Edit(FreeEveryKind).Write();
    for (const char* start :
         {"Animals in your vivar", "Now that you know", "Great work", "Did you know", "To help get"})
        EXPECT_THAT(ReturnToPark(), StartsWith(start));
    // This speech follows the previous one within the same start, so it is heard without another
    // restart.
    EXPECT_THAT(Listen(), ElementsAre(StartsWith("You can manage your")));
    EXPECT_EQ(Core::playerData->hatSet.GetCount(Core::hatter->FindHatForName("SantaHat")), 6);
    EXPECT_EQ(Core::playerData->glim, 10);
    EXPECT_FALSE(Tutor::ShouldBlinkBackToVivar());

    for (const char* start : {"Wow! Your vivar", "A Ball Shop", "Wow! Something", "Wow, a lot", "Wow!\n\nYou got"})
        EXPECT_THAT(ReturnToPark(), StartsWith(start));
    EXPECT_TRUE(Core::accountant->IsGroova());
    EXPECT_EQ(ReturnToPark(), "");

    VivarSection* park = VivarSection::instance;
    park->GoToLot(park->launchPadIndex, true);
    EXPECT_THAT(Listen(), Contains("This is the LAUNCH PAD!"));
    park->GoToLot(park->timeMachineIndex, true);
    EXPECT_THAT(Listen(), Contains("This is the TIME MACHINE!"));
}

// After a skip one speech is left for the next start and the launch pad stays silent, but the time
// machine is still explained on the first visit. A reset brings back even the intro.
TEST_F(KeeperTest, SkippingLeavesOnlyTheTimeMachineAndResettingStartsAgain) {
    SaveBuilder().Tutorial("Intro").Glim(0).Pens(84, 25).Asleep().Edit(FreeEveryKind).Write();
    Start();
    Tutor::SkipAllTutorials();
    EXPECT_THAT(ReturnToPark(), StartsWith("Wow! Something exciting"));
    EXPECT_EQ(ReturnToPark(), "");
    VivarSection* park = VivarSection::instance;
    park->GoToLot(park->launchPadIndex, true);
    EXPECT_THAT(Listen(), testing::IsEmpty());
    park->GoToLot(park->timeMachineIndex, true);
    EXPECT_THAT(Listen(), Contains("This is the TIME MACHINE!"));

    Tutor::ResetAllTutorialProgress();
    EXPECT_THAT(ReturnToPark(), StartsWith("Hi, I'm Vov."));
}

TEST_F(KeeperTest, TheOtherWordingsFollowThePark) {
    // TutorialsDone comes first, and each Tutorial call with 0 then reopens a single step. Farm at
    // 25 of each of its six kinds gives the 150 animals in the speech.
    SaveBuilder()
        .TutorialsDone()
        .Tutorial("SecondRegion", 0)
        .Tutorial("TimeMachineUnlock", 0)
        .Region("Farm", 25)
        .Write();
    Start();
    EXPECT_THAT(Listen(), ElementsAre("Great work, you now\nhave 150 animals!", EndsWith("now available!"),
                                      EndsWith("the OutHopper."), EndsWith("Have fun!")));
    EXPECT_EQ(Core::playerData->coins, 1500);
    Tutor::HandleVivarSectionStart();
    EXPECT_THAT(Listen(), Contains(EndsWith("left of the Helipad.")));

    Quit();
    SaveBuilder save;
    save.TutorialsDone().Tutorial("AllDiamondComplete", 0).Rewinds(12).Pens(84, 25).Edit(FreeEveryKind).Write();
    Start();
    EXPECT_THAT(Listen(), Contains("Thanks for playing\nGroova Vivar!!"));
}

TEST_F(KeeperTest, TheFirstGardenCardExplainsAndLaterOnesNameTheirRegion) {
    SaveBuilder().TutorialsDone().Tutorial("GardenCardIntro", 0).Pens(84).Write();
    Start();
    Wait(1);
    // Freeing one animal per region up front leaves a card for each, and the loop below taps them
    // in region order. Only the region with index 0 gets the two-page explanation.
    for (const RegionData* region : Core::animalPedia->regions)
        region->animalDatas[0]->Free();
    for (const RegionData* region : Core::animalPedia->regions) {
        Wait(0.5);
        TapSprite("UI/Cards/Card_Trophy");
        if (region->index == 0)
            EXPECT_THAT(Listen(), ElementsAre(EndsWith("FREEDOM GARDEN!"), EndsWith("the office.")));
        else
            EXPECT_THAT(Listen(), ElementsAre(HasSubstr(region->title + " garden!")));
    }
    EXPECT_FALSE(SeesSprite("UI/Cards/Card_Trophy"));
}

TEST_F(KeeperTest, EveryTierHasASpeechThatFits) {
    SaveBuilder().TutorialsDone().Write();
    Start();
    for (const Tier& tier : Core::tierManager->tiers) {
        Make<TierCard>(nullptr, &tier)->DoAction();
        // The && binds before the ?:, so a tier without a region, or with one still locked, needs
        // two pages, and one whose region is already unlocked needs one.
        EXPECT_EQ(Listen().size(), tier.region && tier.region->HasBeenUnlocked() ? 1u : 2u) << tier.name;
    }
}

TEST_F(KeeperTest, ASpeechThatAnswersItselfWaitsForItsTurnAndAnswersOnce) {
    SaveBuilder().TutorialsDone().Write();
    Start();
    TutorialPopup::Say({"First"});
    TutorialPopup* unread = TutorialPopup::Say({"Second", "Third"});
    TutorialPopup::Say({"Last"});
    // Static, so that the lambda can count without capturing anything; it is reset because a
    // static keeps its value if the test runs again in the same process.
    static int numAnswers;
    numAnswers = 0;
    unread->shouldAnswerItself = true;
    unread->OnOk([] { numAnswers++; });

    EXPECT_THAT(Listen(), ElementsAre("First"));
    // Still queued behind "First", the speech must not have answered yet.
    EXPECT_EQ(numAnswers, 0);
    // Nobody taps the second speech. The wait gives it time to come up and answer itself, after
    // which "Last" is the one showing.
    Wait(2);
    EXPECT_THAT(Listen(), ElementsAre("Last"));
    EXPECT_EQ(numAnswers, 1);

    // Called off as it comes up, it does not answer at all.
    TutorialPopup::Say({"Before"});
    TutorialPopup* dismissed = TutorialPopup::Say({"Gone"});
    dismissed->shouldAnswerItself = true;
    dismissed->OnOk([] { numAnswers++; });
    Listen();
    // Catches the speech as it becomes current, before it answers by itself, so that Dismiss gets
    // there first. The count then stays at 1.
    ASSERT_TRUE(WaitUntil([&] { return Speech() == dismissed; }, 1));
    dismissed->Dismiss();
    Wait(1);
    EXPECT_EQ(numAnswers, 1);
}

TEST_F(KeeperTest, OutsideDecemberTheHatsComeWithoutAWord) {
    SaveBuilder().TutorialsDone().Tutorial("FreeSantaHats", 0).Write();
    // The second return shows that the hats are given once: the total stays 6 and does not become
    // 12.
    EXPECT_EQ(ReturnToPark(), "");
    EXPECT_EQ(ReturnToPark(), "");
    EXPECT_EQ(Core::playerData->hatSet.GetTotalCount(), 6);
}

TEST_F(KeeperTest, EachRewindHasItsGreetingOnce) {
    SaveBuilder().TutorialsDone().Write();
    Start();
    std::size_t numPages = 0;
    for (const RegionData* region : Core::animalPedia->timelessRegionOrder) {
        // The greeting follows the rewind count, so the count goes up before the handler runs.
        // Calling the handler again at the same count must stay silent.
        Core::statsData->numTimeRewinds++;
        Tutor::HandleVivarSectionStart();
        const TutorialPopup::Pages pages = Listen();
        EXPECT_THAT(pages, Contains(testing::ContainsRegex(region->title + "|JUNGLE")));
        numPages += pages.size();
        Tutor::HandleVivarSectionStart();
        EXPECT_FALSE(Speech());
    }
    // Total over all the greetings, so a page lost or gained in one of them shows up here. One
    // rewind past the last region has no greeting.
    EXPECT_EQ(numPages, 44u);
    Core::statsData->numTimeRewinds++;
    Tutor::HandleVivarSectionStart();
    EXPECT_FALSE(Speech());
}

TEST_F(KeeperTest, EachScreenIsExplainedOnceAndFollowUpsWaitForTheOk) {
    SaveBuilder().Tutorial("Intro").Glim(0).Write();
    Start();
    static int numFollowUps;
    numFollowUps = 0;
    // Adds 1 when no speech is showing and 100 when one still is, so a follow-up that runs too
    // early spoils the sum.
    static constexpr auto followUp = [] { numFollowUps += Speech() ? 100 : 1; };
    for (void (*step)() : std::initializer_list<void (*)()>{
             Tutor::HandleExploreSectionStart, Tutor::HandleBusSectionStart, Tutor::DoFirstQuestListTutorial,
             [] { Tutor::DoFirstHatTutorial(true); }, Tutor::DoManageHatsTutorial, Tutor::DoManageDecorTutorial,
             Tutor::DoManageToysTutorial, [] { Tutor::DoAnimalpediaTutorial(followUp); },
             [] { Tutor::DoGroovaTutorial(followUp); }, [] { Tutor::DoNewspapersTutorial(followUp); },
             [] { Tutor::DoLevelUpAnimalTutorial(Core::animalPedia->GetAnimalWithSlug("sewerturtle")); }}) {
        step();
        EXPECT_FALSE(Listen().empty());
        step();
        EXPECT_TRUE(Listen().empty());
    }
    // Three steps take the follow-up and each step runs twice, once after its Ok and once with
    // nothing left to explain: 3 × 2 = 6. A single early run would give 105.
    EXPECT_EQ(numFollowUps, 6);
    EXPECT_EQ(Core::playerData->glim, 1);
}

TEST_F(KeeperTest, TheFirstTrophyStartsItsPartyAtOnceAndLaterOnesAtTheOk) {
    SaveBuilder().Tutorial("Intro").Write();
    Start();
    const auto minutesLeft = [] {
        // Rounds up, so seconds already played do not matter: 59 seconds count as 1 minute, and 10
        // minutes 59 seconds as 11.
        return std::chrono::ceil<std::chrono::minutes>(Ticks(Core::playerData->groovaTimer.ticksLeft)).count();
    };
    const AnimalData* animal = Core::animalPedia->GetAnimalWithSlug("sewerturtle");
    Tutor::GiveTrophyGroova(animal, &TrophyType::Gold);
    EXPECT_EQ(minutesLeft(), 1);
    EXPECT_EQ(Listen().size(), 4u);
    // Unlike the first trophy, this one leaves the timer at 1 until its Ok, which then adds ten
    // minutes.
    Tutor::GiveTrophyGroova(animal, &TrophyType::Gold);
    EXPECT_EQ(minutesLeft(), 1);
    EXPECT_THAT(Listen(), Contains("You got a gold\nsewer turtle trophy!"));
    EXPECT_EQ(minutesLeft(), 11);
}

TEST_F(KeeperTest, TheTipsFitAndGoRoundFromTheStoredPlace) {
    SaveBuilder().TutorialsDone().Write();
    Start();
    platform::KeyValueStore::Get().SetInt("TipIndex", -1);
    Press("MENU");
    Press("Tips & Help");
    std::vector<std::string> tips;
    // Takes 23 readings of 22 tips, so the last one, tips[22], has gone round to tips[0].
    for (int i = 0; i <= 22; i++) {
        Wait(1);
        const drive::View view = Look();
        // The tip is the label listed just before "Close", so this depends on the popup's label
        // order.
        const drive::Seen& tip = *(view.FindLabel("Close") - 1);
        EXPECT_TRUE(tip.w <= Config::POPUP_WIDTH - 12 && tip.h <= 50) << tip.name;
        tips.push_back(tip.name);
        Tap("Next!");
    }
    EXPECT_THAT(tips[0], StartsWith("A 1-minute groova"));
    EXPECT_THAT(tips[1], StartsWith("You can turn off"));
    EXPECT_THAT(tips[15], testing::MatchesRegex("[0-9]+ \\+ [0-9]+ = [0-9]+"));
    EXPECT_EQ(tips[22], tips[0]);

    // The last tap above has already moved on to tips[1]. A place kept in memory would now lead to
    // tips[2]; seeing tips[1] again shows that the place is read from the store, where a missing
    // value counts as 0.
    platform::KeyValueStore::Get().DeleteAll();
    Press("Next!");
    Expect(tips[1]);
    Back();
    ExpectGone("Close");
}

} // namespace
