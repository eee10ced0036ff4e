/*
 * Checks the popups that sell a party, end it early or set its lighting, mainly that glim is
 * charged exactly once or not at all. Tests reach a popup through the entrance's bar with Open, or
 * show it directly, then compare the balance, the statistics and the party's timer. Clock moves
 * time in seconds, so prices and coins can be followed over hours.
 */
#include "game/core/economy/Accountant.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/entrance/BuyGroovaPopup.h"
#include "game/park/lots/entrance/RushGroovaPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/GlimPrice.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"
#include "tests/support/SavedRecord.h"

namespace {

class PartyPopupsTest : public PlayTest {
protected:
    /// Taps a button of the entrance's control bar once the park has faded in, and lets its popup settle.
    void Open(std::string_view button) {
        Wait(1);
        Tap(button);
        Wait(0.5);
    }
};

TEST_F(PartyPopupsTest, AnHourIsBoughtOnceAndItsLastHalfRushedOnce) {
    SaveBuilder().TutorialsDone().Glim(70).Pen("sheep", 12).Asleep().Write();
    Start();
    Open("START A GROOVA PARTY!");
    const int xp = Core::playerData->xp;
    // Found before the first tap, so the second lands where this button was while the popup
    // closes. 70 less 10 leaves 60: only the hour was sold.
    const drive::Seen eightHours = Label("8 Hours");
    Tap("1 Hour");
    Tap(eightHours);
    EXPECT_EQ(Core::playerData->glim, 60);
    EXPECT_EQ(Core::statsData->GetGlimStat("BuyGroova_medium"), -10);
    EXPECT_EQ(Core::playerData->xp, xp + 5);

    VivarSection* park = VivarSection::instance;
    park->GoToPen(PenOf("sheep"));
    Expect("(GROOVA!)");
    Expect("3.8 × 2");
    park->GoToLot(park->entranceIndex, true);

    Clock(30 * 60);
    Open("RUSH THE PARTY!");
    Expect(GlimPrice(3));
    const int coins = Core::accountant->GetCoinsRemainingInGroova();
    // 30 minutes remain at 3.8 coins a minute, doubled by the party: 228.
    EXPECT_NEAR(coins, 30 * 3.8 * 2, 1);
    Expect(fmt::format("+{}", coins));
    const drive::Seen rush = Label("Rush Now");
    Tap(rush);
    Tap(rush);
    Expect("START A GROOVA PARTY!");
    EXPECT_EQ(Core::playerData->glim, 57);
    EXPECT_EQ(Core::statsData->GetGlimStat("GroovaRush_3"), -3);
    EXPECT_EQ(Core::statsData->GetCoinStat("GroovaRush"), coins);
}

TEST_F(PartyPopupsTest, TheRushPriceFollowsTheClockAndThePopupGoesWithTheParty) {
    SaveBuilder().TutorialsDone().Glim(99).Party(8h).Pen("horse").Write();
    Start();
    Open("RUSH THE PARTY!");
    Expect(GlimPrice(40));
    // 480 minutes less 419 leave about 61, priced at 6. An hour later about one minute is left,
    // priced at 1, and the last step ends the party.
    Clock(419 * 60);
    Expect(GlimPrice(6));
    Clock(60 * 60);
    Expect(GlimPrice(1));
    Clock(60);
    ExpectGone("End Groova Now?");
    EXPECT_EQ(Core::playerData->glim, 99);
}

TEST_F(PartyPopupsTest, AClosingRushPopupNeitherBuysNorClosesTheNext) {
    SaveBuilder().TutorialsDone().Glim(9).Party(30min).Pen("horse").Write();
    Start();
    Open("RUSH THE PARTY!");
    const drive::Seen rush = Label("Rush Now");
    // The press begins on the open popup and is released after Back has started to close it, so it
    // must not buy.
    Down(rush.x, rush.y);
    Back();
    Up();
    EXPECT_EQ(Core::playerData->glim, 9);

    const Ref<Popup> next = Core::popupManager->Show<AlertPopup>("Next", "", 100.0f, CanCancel::No);
    // The party ends while the old popup is still fading. Its own closing must not take down the
    // one shown after it.
    Core::playerData->groovaTimer.ticksLeft = 0;
    Frames(1);
    EXPECT_TRUE(Sees(GlimPrice(3)));
    Wait(1);
    EXPECT_EQ(Core::popupManager->currentPopup(), next);
}

TEST_F(PartyPopupsTest, WithoutTheMeansOrInProtectedModeNothingIsCharged) {
    for (const bool isProtected : {false, true}) {
        for (const bool isRush : {false, true}) {
            // 2 glim is below both prices, 3 for the rush and 10 for the hour. 99 covers either,
            // so there only protected mode can refuse.
            const int glim = isProtected ? 99 : 2;
            SaveBuilder().TutorialsDone().Glim(glim).Party(30min).Pen("horse").Write();
            Start();
            Core::settingsData->toddlerModeOn = isProtected;
            Core::popupManager->ShowPopup(isRush ? static_cast<Popup*>(Make<RushGroovaPopup>())
                                                 : Make<BuyGroovaPopup>());
            Press(isRush ? "Rush Now" : "1 Hour");
            Wait(0.5);
            EXPECT_TRUE(Core::topPopupManager->IsShowing());
            EXPECT_TRUE(Core::popupManager->IsShowing());
            EXPECT_EQ(Sees("Protected Mode is On"), isProtected);
            EXPECT_EQ(Core::playerData->glim, glim);
            EXPECT_NEAR(Core::playerData->groovaTimer.ticksLeft, Ticks(30min).count(), Ticks(5s).count());
            // Ends this game so that the next combination can write and start its own save.
            Quit();
        }
    }
}

TEST_F(PartyPopupsTest, TheChosenLightingIsSaved) {
    SaveBuilder().TutorialsDone().Party(1h).Pen("horse").Write();
    Start();
    const auto choose = [this](const std::function<void()>& tap) {
        Open("GROOVA\nLIGHTING");
        tap();
        ExpectGone("Disable");
        // The choice is read from the saved record after a restart, so it must have reached
        // storage. Close keeps the earlier Strobe.
        Restart();
        return SavedRecord("global.data", "PlayerData")["partyLighting"];
    };
    EXPECT_EQ(choose([this] { Tap("Strobe"); }), "Strobe");
    EXPECT_EQ(choose([this] { Tap("Close"); }), "Strobe");
    EXPECT_EQ(choose([this] { Tap("Disable"); }), "Off");
}

} // namespace
