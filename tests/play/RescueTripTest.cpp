/*
 * Plays rescue trips in the running game and checks what they cost, pay and leave behind. A test
 * first writes a save; a helper then starts the game if need be, buys a trip and, for a known
 * board, swaps the dealt page for one whose tokens lie in fixed places. From there the tests tap
 * chips at their screen positions and read labels, sprites, reported sounds and the live game
 * state. The save must be written before the first trip, as that trip starts the game, and the
 * helpers that tap chips need a scratch page on screen.
 */
#include "game/core/audio/AudioManager.h"
#include "game/core/economy/CoinType.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/style/KJFonts.h"
#include "game/park/VivarSection.h"
#include "game/rescue/ExploreSection.h"
#include "game/rescue/ScratchPage.h"
#include "game/rescue/board/Chip.h"
#include "game/rescue/board/ChipGrid.h"
#include "game/ui/sections/SectionManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

using testing::Contains;

/// Most of these play a known board: a sheep along the bottom row, and what the test hides in the top row.
class RescueTripTest : public PlayTest {
protected:
    // Column first, then row. Row 0 is the bottom one, so row 4 is the top of the five.
    static constexpr ColRow PRIZE_CELL{0, 4};

    static AnimalData* Sheep() { return Core::animalPedia->GetAnimalWithSlug("sheep"); }
    static ScratchPage* page() { return ExploreSection::instance->currentPage(); }

    // Starts the game only if it is not running yet, so a test can make several trips in a row.
    // The trip is bought directly on the region, without the map's buttons, and every call buys
    // another one.
    void TravelTo(std::string_view regionSlug) {
        if (!isRunning())
            Start();
        Wait(1);
        RegionData* region = Core::animalPedia->GetRegionWithSlug(regionSlug);
        region->PurchaseRescueTrip();
        Core::sectionManager->ShowSection(SectionType::Explore, region, 1);
        Wait(3);
    }

    void PlayKnownBoard(const CoinType* prize = nullptr) {
        TravelTo("Farm");
        // A copy of the dealt board, so whatever is not overwritten below stays as the trip set it
        // up.
        ScratchData board = page()->scratchData;
        board.animals = {Sheep()};
        board.tokens.clear();
        // Four pieces at {0, 0} to {3, 0}. They have to match the sheep's own pattern, or the
        // animal could not be completed; a test below asserts the count.
        for (int col = 0; col < 4; col++)
            board.tokens.push_back({.cell = {col, 0}, .animal = Sheep()});
        if (prize)
            board.tokens.push_back({.cell = PRIZE_CELL, .coinType = prize});
        // The comparison becomes the count: 1 for a Glim1 prize, 0 for another prize or none.
        board.glimTokenCount = prize == CoinType::Glim1;
        // The new page takes the place of the dealt one within the trip already paid for, so the
        // price is charged once.
        ExploreSection::instance->ShowPage(Make<ScratchPage>(Sheep()->region, board));
        Wait(2);
    }

    // Turns the chip's own origin into a point of the screen, so the tap goes in as a player's
    // would and the chip may lie anywhere.
    void TapChip(ColRow cell) {
        const Vector2 point = page()->grid()->GetChip(cell)->LocalToGlobal({});
        Tap(point.x, point.y);
    }

    // The taps follow one another without a wait, so the collection of the animal can still be
    // pending when this returns. Tokens without an animal do not match and stay covered.
    void Uncover(const AnimalData* animal) {
        for (const TokenData& token : page()->scratchData.tokens) {
            if (token.animal == animal)
                TapChip(token.cell);
        }
    }

    /// Taps cells that hold neither an animal nor the prize.
    void MissUntil(int attemptsLeft) {
        const std::vector<TokenData>& tokens = page()->scratchData.tokens;
        // Walks from the top row down: 24 is cell {4, 4}, 20 is {0, 4} and 0 is {0, 0}. It stops
        // as soon as the attempts are down to the wanted number, or when the cells run out.
        for (int i = 24; i >= 0 && page()->scratchCount() > attemptsLeft; i--) {
            const ColRow cell{i % 5, i / 5};
            const auto token = std::ranges::find(tokens, cell, &TokenData::cell);
            // An empty cell qualifies, even the prize's when no prize was laid. A coin or glim
            // elsewhere on a dealt board qualifies too. Chips already uncovered are skipped, so a
            // test can call this again after gaining attempts.
            if ((token == tokens.end() || (!token->animal && cell != PRIZE_CELL)) &&
                page()->grid()->GetChip(cell)->isCovered())
                TapChip(cell);
        }
    }

    long CountSprites(std::string_view name) { return std::ranges::count(Look().sprites, name, &drive::Seen::name); }
    // Matches a part of the path, while sprites are counted by their whole name.
    long CountSounds(std::string_view name) {
        return std::ranges::count_if(Reported("sound", "path"),
                                     [=](const std::string& path) { return path.find(name) != path.npos; });
    }
};

// Returns a reference to a temporary that lives until the end of the caller's statement, so the
// chain has to finish with its Write there. Later calls in the chain override these values, as
// Coins(150) does below.
SaveBuilder& Veteran(SaveBuilder&& save = {}) {
    return save.TutorialsDone().Unlock("Farm").Coins(1000);
}

TEST_F(RescueTripTest, ARescueJoinsTheParkAndRaisesThePriceOfTheNextTrip) {
    Veteran().Write();
    PlayKnownBoard(CoinType::Coin25);
    EXPECT_THAT(Reported("music", "path"), Contains(testing::HasSubstr(Sheep()->region->song.resourcePath)));
    TapSprite("Explore/Farm/TabBG");
    // The park has no sheep yet, so its name is masked. With sheep in the pen the same tab reads
    // "Sheep Pattern".
    Expect("????? Pattern");
    Wait(1);
    EXPECT_EQ(CountSprites("Explore/TokenBG_Common"), 4);
    Back();
    Wait(1);

    Uncover(Sheep());
    TapChip(PRIZE_CELL);
    EXPECT_EQ(CountSprites("Explore/TabDotPip"), 4);
    Expect("SHEEP!");
    EXPECT_EQ(PenOf("sheep")->count, 1) << "before any button is pressed";
    // One sheep is in the pen and the first level comes at five.
    Expect("FOUR MORE TO LEVEL UP");
    Wait(2);
    EXPECT_EQ(page()->coinsCollected, 0) << "the coin waits for the reward screen";
    Press("ADD TO VIVAR");
    Expect("You rescued all the animals!");
    Wait(3);
    // 1000 coins, less 100 for the trip, plus the prize of 25.
    EXPECT_EQ(Core::playerData->coins, 925);

    MissUntil(0);
    Expect("RESCUED ANIMALS");
    Expect("110" + KJFonts::COIN_WITH_SPACE);
    // The one animal was found, so there is nothing left to reveal.
    EXPECT_EQ(CountSounds("RevealGrid"), 0);
    // A weak reference, to see that the old page is really destroyed once the next trip has
    // replaced it.
    const Weak<ScratchPage> firstPage = page();
    Press("Rescue again?");
    Wait(3);
    EXPECT_FALSE(firstPage);
    // 925 less the raised price of 110.
    EXPECT_EQ(Core::playerData->coins, 815);
    EXPECT_EQ(PenOf("sheep")->count, 1);
    Back();
    Expect("Return to vivar?");
}

// A player looks at each piece before tapping the next, which leaves the collection of what was found time to run
// between the taps.
TEST_F(RescueTripTest, PiecesTappedOneByOneRewardTheAnimalOnceAtItsLastPiece) {
    Veteran().Write();
    PlayKnownBoard();
    std::vector<ColRow> pieces;
    for (const TokenData& token : page()->scratchData.tokens)
        pieces.push_back(token.cell);
    // Ties the board laid by hand to the sheep's real pattern, so a changed pattern stops the test
    // here.
    ASSERT_EQ(std::ssize(pieces), Sheep()->tokenPattern.count);
    for (int found = 1; const ColRow cell : pieces) {
        SCOPED_TRACE(found);
        TapChip(cell);
        Wait(1.5);
        // Compares before it counts up: after pieces 1 to 3 there must be no reward, and after the
        // fourth, 4 < 4 is false and the checks are skipped.
        if (found++ < std::ssize(pieces)) {
            EXPECT_FALSE(Sees("ADD TO VIVAR"));
            EXPECT_EQ(Core::vivarData->GetVivarAnimalCount(), 0);
        }
    }
    Press("ADD TO VIVAR");
    Wait(1);
    MissUntil(0);
    Expect("RESCUED ANIMALS");
    EXPECT_EQ(Core::vivarData->GetVivarAnimalCount(), 1);
    EXPECT_EQ(page()->animalsFound.size(), 1u);
}

TEST_F(RescueTripTest, ABeginnersEmptyTripEndsWithoutAnOfferAndKeepsThePrice) {
    Veteran().Tutorial("FiveAnimal", 0).Coins(150).Write();
    PlayKnownBoard();
    MissUntil(0);
    // This tap comes after the last attempt and must change nothing: the count of scratches stays
    // at 10.
    TapChip({0, 0});
    EXPECT_EQ(page()->totalScratchesUsed(), 10);
    EXPECT_TRUE(SeesSprite("Explore/OutOfAttempts"));
    Expect("0 COINS");
    Expect("100" + KJFonts::COIN_WITH_SPACE);
    // The four pieces of the sheep that was missed.
    EXPECT_EQ(CountSprites("Explore/TokenBG_Common"), 4);

    Press("Rescue again?");
    // 150 less 100 leaves 50, too little for another trip at 100.
    Expect("You need more Coins!");
    Press("Cancel");
    Wait(1);
    TapSprite("Explore/Farm/TabBG");
    Expect("????? Pattern");
    Press("Ok!");
    Wait(1);
    Back();
    // The section is read through its instance below, so the test stops here if the park does not
    // appear.
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(VivarSection::instance); }));
    EXPECT_EQ(VivarSection::instance->activeLotIndex(), VivarSection::instance->helipadIndex);
    EXPECT_EQ(Core::playerData->coins, 50);
}

TEST_F(RescueTripTest, ExtraAttemptsCostMoreEachTime) {
    Veteran().Glim(4).Write();
    PlayKnownBoard();
    // The first five attempts cost 1 glim and the next five cost 2: 4, 3, 1. The 10 attempts of
    // the trip and these 10 use 20 of the 21 cells without a sheep.
    for (const int glimLeft : {3, 1}) {
        MissUntil(0);
        Press("Buy 5 more\nattempts");
        // A second tap on the same offer must not buy twice, which the glim checked below would
        // show.
        Tap("Buy 5 more\nattempts");
        Wait(1);
        EXPECT_EQ(Core::playerData->glim, glimLeft);
        EXPECT_EQ(page()->scratchCount(), 5);
    }
    MissUntil(0);
    Press("Buy 5 more\nattempts");
    Expect("You need more GroovaGlim!");
    Press("Cancel");
    Wait(1);
    Press("I'm\ndone");
    Expect("YOU FOUND");
    EXPECT_EQ(Core::playerData->glim, 1);
    // The board is revealed once, although the attempts ran out three times.
    EXPECT_EQ(CountSounds("RevealGrid"), 1);
}

TEST_F(RescueTripTest, OnlyAVideoWatchedToItsEndGivesAttemptsAndTheSoundAlwaysReturns) {
    const auto isMuted = [] {
        return Core::audioManager->fxManager->isMuted() || Core::audioManager->musicManager->isMuted();
    };
    const std::string offer = "Get 5 free\nattempts";
    Veteran().Write();
    PlayKnownBoard();
    MissUntil(0);
    Press(offer);
    Expect("Watch a Video?");
    Press("Ok!");
    Press("Yes");
    Expect("Stand-in Video");
    EXPECT_TRUE(isMuted());
    Press("Skip");
    Wait(1);
    EXPECT_FALSE(isMuted());
    EXPECT_EQ(page()->scratchCount(), 0);

    // Neither question is asked again.
    Press(offer);
    Expect("Here are 5 more attempts!", 6);
    EXPECT_FALSE(isMuted());
    // Two videos were started, but the skipped one must not count as a reward.
    EXPECT_THAT(Reported("analytics", "type"), Contains("video_reward").Times(1));
    Press("Ok!");
    Wait(1);
    EXPECT_EQ(page()->scratchCount(), 5);

    // The video is gone by the time it is asked for.
    MissUntil(0);
    Expect(offer);
    // Switched off while the offer is already on screen, so the button is pressed with no video
    // behind it.
    platform::Settings::Get().standIns.ads = platform::SettingValues::Ads::Off;
    Press(offer);
    EXPECT_FALSE(isMuted());

    // The player gives up before the answer comes.
    platform::Settings::Get().standIns.ads = platform::SettingValues::Ads::Finish;
    Wait(1);
    // No wait between the two taps: the trip is ended while the video's answer is still due.
    Tap(offer);
    Tap("I'm\ndone");
    Expect("YOU FOUND");
    EXPECT_FALSE(isMuted());
    EXPECT_FALSE(Sees("Thanks For Watching"));
}

TEST_F(RescueTripTest, GlimFliesIntoThePiggyBankAndIsKeptWhenTheSummaryIsLeftEarly) {
    const auto rescueSheep = [this] {
        PlayKnownBoard();
        Uncover(Sheep());
        Press("ADD TO VIVAR");
        Wait(3);
        MissUntil(0);
        Expect("Piggy Bank");
    };
    // A trip with one sheep brings 5 glim here: 291 becomes 296, and the second trip would make
    // 301 but stops at the bank's limit of 300.
    Veteran().Edit([] { Core::playerData->piggyGlim = 291; }).Write();
    rescueSheep();
    // Leaves as soon as the bank is on screen, before any glim has been heard landing. The full
    // amount must be credited all the same.
    Core::sectionManager->ForceShowSection(SectionType::Vivar);
    Wait(2);
    EXPECT_EQ(Core::playerData->piggyGlim, 296);
    EXPECT_EQ(CountSounds("RevealGlim"), 0);

    rescueSheep();
    Expect("MAXED OUT!");
    Wait(2);
    Expect("300/300" + KJFonts::GLIM_CHAR);
    Press("Piggy Bank");
    Expect("BUY STARTER PACK!");
}

TEST_F(RescueTripTest, APremiumTokenOnTheLastAttemptRevealsTheBoardOnce) {
    Veteran().Glim(0).ProtectedMode().Write();
    PlayKnownBoard(CoinType::Glim1);
    Tap("GROOVAGLIM");
    Press("Get Glim!");
    Expect("Protected Mode is On");
    Press("Ok!");
    Wait(1);
    Press("Close");
    Wait(1);

    MissUntil(1);
    TapChip(PRIZE_CELL);
    Expect("1 GROOVAGLIM");
    // The price rises here although no animal was rescued.
    Expect("110" + KJFonts::COIN_WITH_SPACE);
    EXPECT_EQ(CountSounds("RevealGrid"), 1);
    EXPECT_EQ(CountSprites("Explore/TokenBG_Common"), 4);
    EXPECT_EQ(Core::playerData->glim, 1);
}

TEST_F(RescueTripTest, AnAnimalCompletedByTheLastAttemptIsRewardedFirst) {
    Veteran().Pen("sheep", 25).Asleep().Write();
    PlayKnownBoard();
    // Leaves exactly one attempt for each of the four pieces.
    MissUntil(4);
    Uncover(Sheep());
    // The sheep's pen is full, so the animal counts as freed when the reward appears, before the
    // button is pressed: ten for bronze, less one.
    Expect("NINE UNTIL BRONZE TROPHY!");
    EXPECT_EQ(Sheep()->GetFreedCount(), 1);
    EXPECT_FALSE(ExploreSection::instance->isOnGameOver);

    const int coinsBefore = Core::playerData->coins;
    Press("RELEASE");
    Expect("1 ANIMAL\nASLEEP");
    // The coins come with the button, while the freed count below must not rise a second time.
    EXPECT_EQ(Core::playerData->coins, coinsBefore + Sheep()->GetFreedomCoins());
    EXPECT_EQ(Sheep()->GetFreedCount(), 1);
    EXPECT_EQ(PenOf("sheep")->count, 25);
}

TEST_F(RescueTripTest, AQuestableAnimalIsHeldOrReleasedAsThePlayerChooses) {
    Veteran().Pens(40, 25).Asleep().Write();
    PlayKnownBoard();
    ASSERT_TRUE(Core::questManager->canQuest);
    Uncover(Sheep());
    Press("PREP FOR\nSPACE");
    Wait(1);
    EXPECT_EQ(Core::questManager->GetHeldCount(Sheep()), 1);

    // Holds one more sheep per call until the call refuses, which leaves no room for the next one.
    while (Core::questManager->HoldAnimal(Sheep())) {
    }
    PlayKnownBoard();
    Uncover(Sheep());
    Press("PREP FOR\nSPACE");
    Expect("Full of Sheep");
    Press("Ok!");
    Wait(1);
    // The refused hold decides nothing: the sheep is not freed and both buttons can still be used.
    EXPECT_EQ(Sheep()->GetFreedCount(), 0);
    Press("RELEASE");
    // Comes right after the release and must be ignored, as the animal is already dealt with.
    Tap("PREP FOR\nSPACE");
    Expect("You rescued all the animals!");
    EXPECT_FALSE(Sees("Full of Sheep"));
    EXPECT_EQ(Sheep()->GetFreedCount(), 1);
}

TEST_F(RescueTripTest, TheKeeperExplainsAPatternAndTheFirstLevel) {
    // The zeros come after Veteran has marked the tutorials done, so just these two are shown
    // again. Four sheep and the rescued one make the five of the first level.
    Veteran().Tutorial("Animalpedia", 0).Tutorial("LevelUpAnimal", 0).Pen("sheep", 4).Write();
    PlayKnownBoard();
    TapSprite("Explore/Farm/TabBG");
    Expect("These buttons will help\nyou remember the\nanimal patterns.");
    Press("Ok!");
    Expect("Sheep Pattern");
    Play("wait 1\nback\nwait 1");

    Uncover(Sheep());
    Expect("LEVEL UP!");
    Expect("Your Sheep habitat\njust leveled up!");
}

TEST_F(RescueTripTest, AChosenReleaseCanEarnATrophyAndItsParty) {
    Veteran().Pens(40, 25).Asleep().Freed("sheep", 19).Write();
    PlayKnownBoard();
    Uncover(Sheep());
    // With a choice open the release is not counted yet: 20 for silver, less the 19 of the save.
    // Pressing the button brings the twentieth.
    Expect("ONE UNTIL SILVER TROPHY!");
    Press("RELEASE");
    Expect("GOT SILVER TROPHY!");
    Expect("You got a silver\nsheep trophy!");
    Press("Next!");
    Press("Ok!");
    Wait(1);
    EXPECT_GT(Core::playerData->groovaTimer.ticksLeft, 0);
    EXPECT_EQ(Sheep()->GetFreedCount(), 20);
}

TEST_F(RescueTripTest, APageThatWasLeftDoesNothingMore) {
    Veteran().Write();
    const auto leaveAndExpectSheep = [this](int count) {
        const Weak<ScratchPage> leftPage = page();
        Core::sectionManager->ShowSection(SectionType::Vivar, {}, 0);
        Wait(0.1);
        // Takes out what was reported up to the switch, so the sound count below covers just the
        // time after leaving.
        Events();
        Wait(4);
        EXPECT_FALSE(leftPage);
        EXPECT_EQ(CountSounds("RevealGrid"), 0);
        EXPECT_EQ(Core::vivarData->GetVivarAnimalCount(), count);
    };

    PlayKnownBoard();
    Uncover(Sheep());
    // Leaving before the reward appears loses the sheep.
    leaveAndExpectSheep(0); // A collection is pending.

    PlayKnownBoard(CoinType::Coin1);
    Uncover(Sheep());
    TapChip(PRIZE_CELL);
    Expect("SHEEP!");
    // The sheep was added when its reward appeared, so it stays. The later visits rescue none and
    // the count remains 1.
    leaveAndExpectSheep(1); // A coin waits behind the reward screen.

    PlayKnownBoard();
    MissUntil(0);
    Press("I'm\ndone");
    leaveAndExpectSheep(1); // The offer is closing.

    // In this mode the trip ends without offering more attempts, so the reveal follows the last
    // miss directly.
    Core::settingsData->toddlerModeOn = true;
    PlayKnownBoard();
    MissUntil(0);
    leaveAndExpectSheep(1); // The reveal is due.
}

TEST_F(RescueTripTest, EveryRegionsTripPlaysToItsSummary) {
    Veteran().ProtectedMode().Write();
    // Started here because the list of regions is read before the first trip would start the game.
    Start();
    for (const RegionData* region : Core::animalPedia->regions) {
        TravelTo(region->slug);
        // These boards are dealt by the game, so the test takes the first animal that the board
        // holds.
        Uncover(page()->scratchData.animals.front());
        Press("ADD TO VIVAR");
        Wait(1);
        MissUntil(0);
        Expect("RESCUED ANIMALS");
        Press("Back to\nthe vivar");
    }
    // One animal for each of the 12 regions.
    EXPECT_EQ(Core::vivarData->GetVivarAnimalCount(), 12);
}

} // namespace
