/*
 * Drives the game around its rescue trips and drives: starting, saving, quitting, popups, panels,
 * section switches, coin bursts, options, rewinding and resetting. Most tests write a save, start
 * the park from it and send taps, back keys and pauses, then compare the live state with the
 * records on disk. Some hook the file layer to count its steps or make chosen ones fail. Such a
 * hook refers to the test's own variables, so it is taken out again before they go.
 */
#include "framework/qv/QVRandom.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/RegionData.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/events/tutorial/TipsPopup.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/effects/FlyCoin.h"
#include "game/ui/panels/Panel.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sections/SectionManager.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"
#include "tests/support/SavedRecord.h"

#include <fstream>
#include <map>
#include <mutex>

using testing::ElementsAre;

namespace {

// Keeps the helpers shared by these tests and the string in which confirmed alerts leave their
// titles.
class Shell : public PlayTest {
protected:
    // Writes a save and starts the game from it. The tutorials are marked done before prepare
    // runs, so a test can still override that along with anything else.
    void StartPark(const std::function<void(SaveBuilder&)>& prepare = [](SaveBuilder&) {}) {
        {
            SaveBuilder save;
            prepare(save.TutorialsDone());
            save.Write();
        }
        Start();
        Wait(0.5);
    }

    /// An alert that notes its title when it is confirmed.
    AlertPopup* Alert(const std::string& title) {
        // Made without a cancel button, so the title is noted for whichever way the alert is
        // answered with OK.
        auto* alert = Make<AlertPopup>(title, "", 100.0f, CanCancel::No);
        alert->OnOk([this, title] { confirmed += title; });
        return alert;
    }

    // Needs the park in front with no panel or popup open, since it begins at the MENU button.
    void OpenAdvancedOptions() {
        Press("MENU");
        Press("Options");
        Press("Advanced Options");
    }

    // Titles in the order of their confirmation: "ACD" means that A, C and D were answered and B
    // was not.
    std::string confirmed;
};

TEST_F(Shell, AnEmptyFolderStartsTheParkAndItsQuitWritesBothFiles) {
    // Started without StartPark, so there is no save and the tutorials are still to come.
    Start();
    Wait(1);
    const drive::Seen rate = Label("0.0");
    const drive::Seen caption = Label("COINS/MIN");
    EXPECT_TRUE(Sees("MENU") && Sees("MAP"));
    EXPECT_NEAR(rate.x, caption.x, 1);
    // Screen points count upward, so the rate stands above its caption.
    EXPECT_GT(rate.y, caption.y);

    Back();
    Wait(0.5);
    EXPECT_FALSE(Sees("Quit game?")) << "The keeper's greeting keeps the back key";
    // The greeting has three pages, and the back key asks to quit only once they are answered.
    for (const char* answer : {"Next!", "Next!", "Ok!"})
        Press(answer);
    Wait(1);
    Back();
    Expect("Quit game?");
    Press("Ok!");
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "0");
    EXPECT_EQ(SavedRecord("local.data", "SettingsData")["sfxOn"], true);
}

TEST_F(Shell, ASaveAndTheStoreKeptElsewhereThroughLinksStayThere) {
    namespace fs = std::filesystem;
    StartPark([](SaveBuilder& save) { save.Coins(7); });
    Quit();
    // Named from the top, as the test is a temporary folder itself.
    const ::TemporaryFolder elsewhere;
    // Reads the bytes as they are and follows a link to its target. A file that cannot be opened
    // gives an empty string.
    const auto onDisk = [](const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    const fs::path park = elsewhere.path() / "park.data";
    const fs::path store = elsewhere.path() / "store.json";
    const std::pair<std::string_view, fs::path> linked[] = {{"global.data", park},
                                                            {platform::KeyValueStore::FILE_NAME, store}};
    // Moves each file out of the data folder and leaves a link under its old name, so the next
    // start has to read and write through the link.
    for (const auto& [name, kept] : linked) {
        fs::copy_file(files.PathOf(name), kept);
        fs::remove(files.PathOf(name));
        fs::create_symlink(kept, files.PathOf(name));
    }
    const std::string storeBefore = onDisk(store);

    Start();
    Wait(0.5);
    EXPECT_EQ(Core::playerData->coins, 7);
    // Makes the quit have something new to write, to the save and to the store alike.
    Core::playerData->coins = 77;
    Back();
    Expect("Quit game?");
    Press("Ok!");
    EXPECT_FALSE(isRunning());
    for (const auto& [name, kept] : linked) {
        // With an error code, read_symlink returns an empty path for a plain file instead of
        // throwing. A save that renamed a new file over the link would therefore show up as a
        // failed comparison.
        std::error_code noLink;
        EXPECT_EQ(fs::read_symlink(files.PathOf(name), noLink), kept) << name << " is no link";
    }
    // The save is JSON whose records are strings holding JSON again, hence the two parses.
    EXPECT_EQ(ParseJson(GetString(ParseJson(onDisk(park)), "PlayerData"))["coins"], "77");
    EXPECT_TRUE(onDisk(store) != storeBefore) << "The cloud-save copy holds the park of the quit";

    // The second start shows that the game also reads back what it wrote through the links.
    Start();
    Wait(0.5);
    EXPECT_EQ(Core::playerData->coins, 77);
}

// A quit pauses, which saves, and saves again: each file goes to the disk once, unless something changed between the
// two saves, or the pause's write failed, and the quit's save then lands with all the park.
TEST_F(Shell, AQuitWritesEachFileOnceAndThenWhatChangedSinceThePause) {
    const struct {
        std::string_view before;
        bool isChangedWhilePaused;
        bool isPauseFailing;
        int parkWrites;
    } cases[] = {
        {"nothing", false, false, 1},
        {"a change while paused", true, false, 2},
        {"a failed write of the park at the pause", false, true, 2},
    };
    for (const auto& [before, isChangedWhilePaused, isPauseFailing, parkWrites] : cases) {
        SCOPED_TRACE(before);
        StartPark([](SaveBuilder& save) { save.Coins(7); });
        // Differs from the 7 of the save, so the pause has a change to write.
        Core::playerData->coins = 70;
        Wait(0.5);
        // Writes left over from the start must be finished before the counting begins.
        files.WaitForWrites();
        std::mutex mutex;
        std::map<std::string, int> renames;
        // Counts one rename for each write of a file, as that is the step that puts the new
        // content in place.
        files.shouldFail = [&](platform::FileStep step, std::string_view name) {
            if (step != platform::FileStep::Rename)
                return false;
            // Files may be written on another thread than the test's, so the map is guarded.
            const std::lock_guard lock(mutex);
            // The count comes first in the condition so that every rename is counted, a failing
            // one too. In the third case the park's first rename sees 0 and fails, the quit's sees
            // 1 and passes: 2 in all.
            return renames[std::string(name)]++ == 0 && isPauseFailing && name == "global.data";
        };
        Pause();
        if (isChangedWhilePaused)
            Core::playerData->coins = 77;
        Quit();
        files.shouldFail = nullptr;
        // The store holds a copy of the park, so a change while paused writes it twice as well.
        // The settings did not change and are written once in every case.
        EXPECT_EQ(renames, (std::map<std::string, int>{
                               {"global.data", parkWrites},
                               {"local.data", 1},
                               {std::string(platform::KeyValueStore::FILE_NAME), isChangedWhilePaused ? 2 : 1}}));
        EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], isChangedWhilePaused ? "77" : "70");
        // Each case starts from a folder of its own, without the files of the one before.
        LoseDataFolder();
    }
}

TEST_F(Shell, PopupsQueueInOrderAndADoubleTapAnswersOnlyOne) {
    StartPark();
    Core::popupManager->ShowPopup(Alert("A"));
    Core::popupManager->ShowPopup(Alert("C"));
    // The flag puts B ahead of C, which was queued earlier.
    Core::popupManager->ShowPopup(Alert("B"), true);
    Wait(0.5);
    // The second tap falls on an alert that is already closing and must confirm neither A again
    // nor the next one.
    Play("tap 0 -17\ntap 0 -17\ntap 0 -140");
    EXPECT_EQ(confirmed, "A");

    Wait(0.6);
    // The finger goes down on B, which is then closed before the finger lifts. Lifting it must not
    // confirm B, nor the alert that follows.
    Play("down 0 -17");
    Core::popupManager->CloseThenShowPopup(Alert("D"));
    Play("up\nwait 0.6\nback\nwait 0.6\ntap 80 140");
    EXPECT_EQ(confirmed, "ACD") << "B was closed under the finger";
}

TEST_F(Shell, BackClosesWhatIsInFrontAndThenAsksToQuit) {
    StartPark();
    Press("MENU");
    // Back cannot close this popup, so three presses leave it and the menu behind it as they were.
    auto* waiting = Core::popupManager->Show<NonDismissablePopup>("Loading...");
    KJUtils::ShowNeedsCoins();
    Play("wait 0.5\nback\nback\nback\nwait 0.5");
    EXPECT_FALSE(Sees("You need more Coins!"));
    EXPECT_TRUE(Sees("Loading...") && Sees("Options"));

    waiting->Dismiss();
    // With the waiting popup gone the back key works again: by the end of these presses the menu
    // is closed and the question is up.
    Play("back\nback\nback\nwait 0.5");
    EXPECT_FALSE(Sees("Options"));
    Expect("Quit game?");
    // Changed while the question is open, so the value on disk shows that the quit saves the state
    // of its own moment.
    Core::playerData->coins = 77;
    Press("Ok!");
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "77");
}

// A positive amount pays coins and a negative one glim. The payout is rounded down for larger
// bursts: 101 pays 100, and 1234 pays 1200.
TEST_F(Shell, ABurstPaysItsWholeCoinsOnceEvenAcrossAPauseOrAQuit) {
    StartPark();
    Core::popupEffectManager->DoCoinBurst({}, 101, "test");
    Core::popupEffectManager->DoCoinBurst({}, -3, "test");
    Play("wait 0.2\npause\nresume\nwait 5");
    EXPECT_EQ(Core::playerData->coins, 100);
    EXPECT_EQ(Core::playerData->glim, 3);

    Core::popupEffectManager->DoCoinBurst({}, 1234, "test");
    // One frame is too short for the coins to land, so the quit has to pay what is still flying:
    // 100 + 1200 = 1300.
    Play("frames 1");
    Quit();
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "1300");
}

TEST_F(Shell, TheCoinsOfABurstShareOneCountSoThatEveryFifthToLandIsHeard) {
    StartPark();
    // The result is dropped on purpose: sounds from the start of the park stay out of the count
    // below.
    Reported("sound", "path");
    Core::popupEffectManager->DoCoinBurst({}, 12, "test");
    Core::popupEffectManager->DoCoinBurst({}, -6, "test");
    Wait(5);
    const auto sounds = Reported("sound", "path");
    // The first, sixth and eleventh coin are heard, which makes 3 for 12 coins. For 6 glim it is
    // the first and the sixth, so 2.
    EXPECT_EQ(std::ranges::count(sounds, "Audio/FX/Joy/CollectCoinSmall"), 3);
    EXPECT_EQ(std::ranges::count(sounds, "Audio/FX/Joy/CollectGlim"), 2);
    EXPECT_EQ(std::pair(Core::playerData->coins, Core::playerData->glim), std::pair(12, 6));
}

TEST_F(Shell, AnEmptyBurstEarnsExperienceAndDrawsNoRandomNumber) {
    StartPark();
    const int xp = Core::playerData->xp;
    // Notes the first number after this seed, then seeds again. If the burst drew a number, the
    // next one would no longer be the same.
    QVRandom::Seed(7);
    const float expected = QVRandom::Float();
    QVRandom::Seed(7);
    Core::popupEffectManager->DoCoinBurst({}, 0, "test");
    EXPECT_EQ(QVRandom::Float(), expected);
    EXPECT_EQ(Core::playerData->xp, xp + 1);
}

TEST_F(Shell, ACoinThatStartsAtItsGoalLands) {
    StartPark();
    const auto burst = std::make_shared<FlyCoin::Burst>(FlyCoin::Burst{.source = "test"});
    // The strong reference keeps the coin readable after it has landed.
    const Ref<FlyCoin> coin = Core::popupEffectManager->AddNew<FlyCoin>(Vector2{}, burst);
    Play("frames 2");
    // Dividing by a distance of zero would give a position of NaN, which equals nothing and would
    // fail here.
    EXPECT_EQ(coin->GetPosition(), Vector2{});
    EXPECT_EQ(Core::playerData->coins, 1);
}

TEST_F(Shell, ASectionSwitchTakesItsLatestDataAndCanBeCalledOff) {
    StartPark();
    SectionManager& sections = *Core::sectionManager;
    const Weak<Section> park = sections.currentSection();
    sections.ShowSection(SectionType::Bus);
    Wait(0.2);
    // Asking for the section that is still showing calls off the switch to the road. The same
    // object must remain, not a new park.
    sections.ShowSection(SectionType::Vivar);
    Wait(1);
    EXPECT_EQ(sections.currentSection(), park.get());

    Press("MENU");
    Core::panelManager->ShowPanel(PanelType::Cloud);
    // A panel asked for while the menu is open does not take its place.
    EXPECT_EQ(Core::panelManager->currentPanelType(), PanelType::MainMenu);
    // Two requests in a row for the same section with different regions: the later one, Polar, has
    // to win.
    for (const char* region : {"Farm", "Polar"})
        sections.ShowSection(SectionType::Explore, Core::animalPedia->GetRegionWithSlug(region));
    Wait(2);
    EXPECT_TRUE(SeesSprite("Explore/Polar/ChipFront"));
    EXPECT_FALSE(Core::panelManager->IsShowing());
}

TEST_F(Shell, TheSoundSwitchIsRemembered) {
    StartPark();
    Play("press \"MENU\"\npress \"Options\"\nexpect \"v1.5.0r000\"\nwait 1\ntap -28 104");
    Restart();
    EXPECT_EQ(SavedRecord("local.data", "SettingsData")["sfxOn"], false);
    Play("press \"MENU\"\npress \"Options\"\nexpect \"Off\"");
    // The reminders' captions beside their switches, once the panel has come to rest.
    Play("expect \"First animal\\nfalls asleep\"");
}

TEST_F(Shell, ProtectedModeGuardsUntilItIsConfirmedOff) {
    // Set before the start, so the game has a page to open when the player agrees to rate it.
    UseSettings("links.store_page = 'https://example.org/rate'");
    StartPark();
    OpenAdvancedOptions();
    // The button carries the present state, so pressing "Off" turns the mode on. Back at the
    // question about disabling it counts as a no, and the reset, the store and the rating must all
    // stay closed.
    Play(R"(press "Off"
            press "Ok!"
            press "Reset Game"
            expect "Protected Mode is On"
            press "Ok!"
            wait 0.3
            press "On"
            expect "Disable Protected Mode?"
            wait 0.5
            back
            press "Close"
            wait 0.3
            press "CLOSE"
            wait 0.3
            press "MENU"
            press "Store"
            expect "Protected Mode is On"
            press "Ok!"
            wait 0.3
            press "Credits"
            press "Rate the Game!"
            press "Ok!"
            wait 0.3
            press "CLOSE"
            wait 0.3)");
    EXPECT_TRUE(Core::settingsData->toddlerModeOn);
    // An empty list: no link was opened while the mode was on.
    EXPECT_THAT(Reported("url", "url"), ElementsAre());

    OpenAdvancedOptions();
    Play(R"(press "On"
            press "Confirm"
            expect "Protected Mode Off"
            press "Ok!"
            press "Close"
            wait 0.3
            press "CLOSE"
            wait 0.3
            press "MENU"
            press "Credits"
            press "Code"
            press "Rate the Game!")");
    // Exactly one link, opened after the mode was confirmed off.
    EXPECT_THAT(Reported("url", "url"), ElementsAre("https://example.org/rate"));
}

TEST_F(Shell, ARewindIgnoresBackSavesNothingMeanwhileAndAResetUndoesIt) {
    StartPark([](SaveBuilder& save) {
        for (const char* region :
             {"Farm", "Outback", "Savanna", "Northern", "Polar", "Jungle", "Dino", "IceAge", "City", "Mountain"})
            save.Region(region, 10);
        save.Glim(5);
    });
    Core::PrepTimeRewind();
    // Changed in memory during the rewind. The pause below would normally save it, so the "0" on
    // disk shows that saving is held back.
    Core::playerData->spaceCoins = 9;
    Play("wait 1\nback\nwait 1\npause\nresume");
    EXPECT_FALSE(Sees("Quit game?"));
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["spaceCoins"], "0");

    // Lets the rewind run to its end, after which the new park is saved without a quit.
    Wait(8.1);
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "4000");
    // The 5 glim of the save plus 10 from the rewind.
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["glim"], "15");
    EXPECT_EQ(SavedRecord("global.data", "StatsData")["numTimeRewinds"], "1");
    EXPECT_TRUE(SavedRecord("global.data", "VivarData")["penDatas"].empty());
    EXPECT_TRUE(Core::animalPedia->regions[0]->isTimelessAvailable);

    for (const char* answer : {"Next!", "Next!", "Next!", "Next!", "Ok!"}) {
        Wait(1.5);
        Tap(answer);
    }
    Wait(1);
    // Two entries outside the save files, so the reset is seen to clear the store as well.
    platform::KeyValueStore::Get().SetInt("hasAskedForRating", 1);
    platform::KeyValueStore::Get().SetInt("TipIndex", 5);
    OpenAdvancedOptions();
    Play("press \"Reset Game\"\npress \"Ok!\"\npress \"DELETE ALL DATA\"");
    EXPECT_FALSE(Core::animalPedia->regions[0]->isTimelessAvailable);
    // A quit would save once more. Killing the game leaves the next start with just what the reset
    // left on disk.
    Kill();
    Start();
    EXPECT_EQ(Core::playerData->coins, 0);
    EXPECT_FALSE(platform::KeyValueStore::Get().HasKey("hasAskedForRating"));
    EXPECT_THAT(TipManager::GetNextTip().message, testing::StartsWith("You can turn off")) << "The first tip";
}

TEST_F(Shell, AResetThatCannotDeleteSaysSoAndKeepsThePark) {
    StartPark([](SaveBuilder& save) { save.Pen("horse"); });
    platform::KeyValueStore::Get().SetInt("hasAskedForRating", 1);
    // As in a folder that has turned read-only: nothing in it can be written, renamed or deleted.
    files.shouldFail = [](platform::FileStep step, std::string_view) {
        using enum platform::FileStep;
        // Reading is left alone, so the game itself goes on working while each attempt to change
        // the disk fails.
        return step == Write || step == Rename || step == Remove;
    };
    OpenAdvancedOptions();
    Play(R"(press "Reset Game"
            press "Ok!"
            press "DELETE ALL DATA"
            expect "Could Not Delete"
            press "Ok!"
            wait 0.5)");
    // After the message is answered nothing may stay in front, and the park in memory must be
    // whole.
    EXPECT_FALSE(Core::popupManager->IsShowing());
    EXPECT_TRUE(PenOf("horse"));

    // The folder works again before the restart, so the checks after it read the files that the
    // failed reset left.
    files.shouldFail = nullptr;
    Restart();
    EXPECT_TRUE(PenOf("horse"));
    EXPECT_TRUE(platform::KeyValueStore::Get().HasKey("hasAskedForRating"));
}

TEST_F(Shell, ADragScrollsAPanelWithoutFiringTheButtonUnderIt) {
    StartPark();
    Play("press \"MENU\"\npress \"Options\"\nwait 1");
    Panel* panel = Core::panelManager->currentPanel();
    // Allows 60 points of scrolling, less than the 100 points of the drag below, so the panel
    // stops at its limit.
    panel->EnableScrolling(60);
    Core::panelManager->ShowPanel(PanelType::Cloud);
    Play("frames 1\ndrag 0 -32 0 68 0.3\nwait 3");
    EXPECT_EQ(panel->innerContainer->y(), 60);
    EXPECT_FALSE(Core::popupManager->IsShowing());
    // The content moved up by 60, so the button that was at -32 is now at 28. A move of 3 points
    // still counts as a press, and this time the button answers.
    Play("drag 0 28 0 31 0.1\nexpect \"Reset Game\"");
}

// A call of the real start that fails once, with an error that may pass, changes nothing that the player has: the
// park, the store and the player, with nothing set aside.
TEST_F(Shell, OnePassingErrorAtTheStartKeepsTheParkTheStoreAndThePlayer) {
    StartPark([](SaveBuilder& save) { save.Glim(777); });
    Core::settingsData->playerID = "P1";
    Core::settingsData->SetPlayerSalt("salt");
    platform::KeyValueStore::Get().SetInt("hasAskedForRating", 1);
    // Puts everything the player has into one line, so a failed comparison shows at once which
    // part was lost.
    const auto kept = [] {
        bool isAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(platform::Files::Get().folder()))
            isAside |= entry.path().filename().string().find(".damaged") != std::string::npos;
        // The salt is read only when it is known; otherwise the line says that there was no
        // answer.
        return fmt::format("{} glim, {}rated, player {} with {}{}", Core::playerData->glim,
                           platform::KeyValueStore::Get().HasKey("hasAskedForRating") ? "" : "not ",
                           Core::settingsData->playerID,
                           Core::settingsData->isPlayerSaltKnown() ? Core::settingsData->playerSalt() : "no answer",
                           isAside ? ", and a file set aside" : "");
    };
    using enum platform::FileStep;
    // Three files and three steps of reading make nine starts, each after a proper quit of the run
    // before.
    for (const char* file : {"global.data", "preferences.json", "player.secret"}) {
        for (const platform::FileStep failing : {Open, LookOpened, Read}) {
            SCOPED_TRACE(fmt::format("{}, step {}", file, static_cast<int>(failing)));
            Quit();
            bool hasFailed = false;
            files.shouldFail = [&](platform::FileStep step, std::string_view name) {
                // The exchange runs only for the chosen step and file. It returns false the first
                // time, so that call fails, and true afterwards, so later tries pass.
                return step == failing && name == file && !std::exchange(hasFailed, true);
            };
            Start();
            files.shouldFail = nullptr;
            // Without this a start that skipped the step would pass without having met any error.
            EXPECT_TRUE(hasFailed);
            EXPECT_EQ(kept(), "777 glim, rated, player P1 with salt");
        }
    }
}

} // namespace
