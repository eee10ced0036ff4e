/*
 * Plays the game through its screen and its managers and checks what reaches scores, achievements,
 * shares, links, ads, analytics and alarms. Most tests write a save, start the game, press labels
 * or call a manager, and then read the outcome from the screen, the data folder or the reported
 * events. `Reported` and `Events` use up the events so far, so their place in a test decides what
 * a later check can see. The hook `files.shouldFail` serves two ends: returning true makes a file
 * step fail, while returning false lets it go on after the test has noted or delayed it.
 */
#include "game/core/records/SettingsData.h"
#include "game/services/bridges/NativeBridges.h"
#include "game/services/promotion/CrossPromoManager.h"
#include "game/services/scores/LeaderboardManager.h"
#include "game/services/sharing/SharingManager.h"
#include "game/services/standins/StandInGames.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/sections/SectionManager.h"
#include "game/ui/toasts/ToastManager.h"
#include "game/ui/widgets/PictureFile.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/SecretStore.h"
#include "platform/host/BackgroundWork.h"
#include "platform/phone/NativePlugins.h"
#include "platform/phone/ShareSheet.h"
#include "tests/play/PlayTest.h"
#include "tests/support/HeldWriter.h"
#include "tests/support/OddFiles.h"
#include "tests/support/SaveBuilder.h"
#include "tools/drive/Commands.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhoneServicesTest : public PlayTest {
protected:
    // Four pens of 20 animals make the 80 that other tests rely on: the share message names that
    // number, and one more animal gives the high score of 81.
    void StartWith80Animals() {
        SaveBuilder().TutorialsDone().Pens(4, 20).Write();
        Start();
        Wait(1);
    }

    // Calls the button's handler directly instead of tapping its sprite, then presses an entry of
    // the choice that it opens.
    void Choose(std::string_view list) {
        LeaderboardManager::HandleLeaderboardButton();
        Press(list);
    }

    // Works only while signed out, because the prompt that it expects would not come otherwise.
    // The sign-in does not outlast the game, so a test that restarts calls this again.
    void SignIn() {
        Choose("Achievements");
        Expect("You must sign in to\nGoogle Play Games to\naccess achievements.");
        Press("Sign In");
        Wait(1);
    }

    void OpenPanel(PanelType type) {
        Core::panelManager->ShowPanel(type);
        Wait(1);
    }

    // Decodes the file in the data folder, not a picture in memory, so it also shows that the file
    // is a whole PNG; `value()` throws if it is not.
    platform::Image SharedPicture() {
        return platform::DecodePng(files.Read("groovavivar.png", MAX_PICTURE_FILE_BYTES).bytes).value();
    }
};

TEST_F(PhoneServicesTest, SigningInCatchesUpOnAchievementsAndBestScoresAreKept) {
    // These bytes are no list of scores, yet the game must start, sign in and keep new scores in
    // their place.
    ASSERT_TRUE(files.Write("scores.txt", "\xFF\xFE not\nscores at all", StandInGames::MAX_FILE_BYTES));
    StartWith80Animals();
    LeaderboardManager::SubmitCarsPassed(99);
    // A score handed in while signed out is not reported.
    EXPECT_THAT(Reported("score", "id"), IsEmpty());
    SignIn();
    // The 80 animals came with the save, before there was a sign-in, so both achievements are
    // reported late, at the sign-in itself.
    EXPECT_THAT(Reported("achievement", "id"), ElementsAre("achSmallVivar", "achMediumVivar"));
    // The lower 12 comes last and must not replace the 31, which the list has to show even after
    // the restart.
    LeaderboardManager::SubmitCarsPassed(31);
    LeaderboardManager::SubmitCarsPassed(12);
    Core::vivarData->AddAnimalToVivar(PenOf("sheep")->animalData);

    Restart();
    Wait(1);
    SignIn();
    Choose("High Scores");
    Expect("Stand-in High Scores");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"31", "81"}));
    Press("Close");
    Choose("Achievements");
    Expect("Supreme");
    // One medal for each achievement reported above; the others in the list, such as "Supreme",
    // show none.
    EXPECT_EQ(std::ranges::count(Look().sprites, "UI/Misc/StandInMedal", &drive::Seen::name), 2);
    Back();
    ExpectGone("Stand-in Achievements");
}

TEST_F(PhoneServicesTest, WhatIsNoFileOfTheStandInsHoldsUpNothingAndMakesWayForTheirNext) {
    // A line of the scores file is the list's id, a space and the best score. The search below
    // includes the line's end, so 31 cannot match the start of a longer number.
    const std::string score = fmt::format("{} 31\n", LeaderboardManager::carsPassedLB);
    // Whether the score and the event were kept, then the log.
    const auto play = [&] {
        StartWith80Animals();
        SignIn();
        LeaderboardManager::SubmitCarsPassed(31);
        platform::Analytics::Send("Count", {{"number", 7}});
        // The files are read after the game has quit, when what it stored up to its end can be
        // found in them.
        Quit();
        const std::string log =
            files.Read(platform::LocalAnalytics::FILE_NAME, platform::LocalAnalytics::MAX_BYTES).bytes;
        // A single string carries both answers and the log, since that is what `InChild` hands
        // back: "true true", a line break, then the log's text.
        return fmt::format(
            "{} {}\n{}", files.Read("scores.txt", StandInGames::MAX_FILE_BYTES).bytes.find(score) != std::string::npos,
            log.ends_with("name=Count number=7\n"), log);
    };
    for (const Odd odd : ALL_ODD) {
        for (const char* name : {"scores.txt", "analytics.log"})
            MakeOdd(files.PathOf(name), odd);
        // The game runs in the child alone and is never started in this process, so each kind of
        // odd file meets a fresh start.
        const std::string said = InChild([&] {
            BecomeAPlayer(files.folder());
            return play();
        });
        // A file of mode 0 is no odd kind of file, but one that cannot be read now: it stays, unwritten.
        EXPECT_THAT(said, testing::StartsWith(odd == Odd::Forbidden ? "false false\n" : "true true\n")) << NameOf(odd);
    }

    // Of a longer log the end is kept, from a whole line, as the game would have trimmed it.
    std::string log;
    for (int i = 0; log.size() < 4 * platform::LocalAnalytics::MAX_BYTES; i++)
        log += fmt::format("name=Old number={}\n", i);
    // The bound passed is the log's own size, because the text is over four times as long as the
    // game's bound would admit.
    ASSERT_TRUE(files.Write(platform::LocalAnalytics::FILE_NAME, log, log.size()));
    const std::string said = InChild(play);
    // Cuts off the line with the two answers, which leaves the log alone.
    const std::string kept = said.substr(said.find('\n') + 1);
    EXPECT_THAT(said, testing::StartsWith("true true\n"));
    EXPECT_LE(kept.size(), platform::LocalAnalytics::MAX_BYTES);
    // Short messages, since the log is long.
    EXPECT_TRUE(kept.starts_with("name=Old number=")) << kept.substr(0, 40);
    // Starting at `size() - 2` skips the final line break, so the search finds the one before the
    // last line. The text looked for thus has a line break at both ends and matches only the whole
    // line.
    EXPECT_NE(kept.find(log.substr(log.rfind('\n', log.size() - 2))), std::string::npos) << "The latest line";
}

// A file of the stand-ins that keeps failing in its read may still hold all of what it held: it stays as it is, and
// no record of the run is written over it.
TEST_F(PhoneServicesTest, AStandInsFileThatKeepsFailingInItsReadStaysUnwritten) {
    const std::pair<std::string_view, std::size_t> kept[] = {
        {"scores.txt", StandInGames::MAX_FILE_BYTES},
        {platform::LocalAnalytics::FILE_NAME, platform::LocalAnalytics::MAX_BYTES}};
    for (const auto& [name, bound] : kept)
        ASSERT_TRUE(files.Write(name, "name=Old number=1\n", bound));
    // Fails only the read of these two files, so the save and the rest load as usual.
    files.shouldFail = [](platform::FileStep step, std::string_view failing) {
        return step == platform::FileStep::Read &&
               (failing == "scores.txt" || failing == platform::LocalAnalytics::FILE_NAME);
    };
    StartWith80Animals();
    // The failure is lifted once the game is running. Later writes could therefore succeed, and
    // the files stay unchanged because the game holds back, not because the disk refuses.
    files.shouldFail = nullptr;
    SignIn();
    LeaderboardManager::SubmitCarsPassed(31);
    platform::Analytics::Send("Count", {{"number", 7}});
    Quit();
    for (const auto& [name, bound] : kept) {
        SCOPED_TRACE(name);
        // A file that is set aside gets this ending. These two must not be, since their content
        // may still be good.
        EXPECT_FALSE(files.Exists(fmt::format("{}.damaged", name)));
        EXPECT_EQ(files.Read(name, bound).bytes, "name=Old number=1\n");
    }
}

TEST_F(PhoneServicesTest, TheRoadGameLeadsToTheScoresAndReportsOnlyAfterSigningIn) {
    StartWith80Animals();
    Core::sectionManager->ShowSection(SectionType::Bus);
    // Plays until the crash and returns the scores reported since the last call. As that uses up
    // the events, the second call tells of the second round only.
    const auto crash = [this] {
        Wait(2);
        Tap(0, 100);
        Expect("GAME OVER!");
        Wait(2);
        return Reported("score", "id");
    };
    EXPECT_THAT(crash(), IsEmpty());
    TapSprite("UI/Misc/Leaderboards");
    Press("High Scores");
    Expect("You must sign in to\nGoogle Play Games to\naccess high scores.");
    Press("Sign In");
    Wait(1);
    // The second round starts from the same game-over screen, so signing in there is enough for
    // its score to be reported.
    Press("PLAY\nAGAIN!");
    EXPECT_THAT(crash(), ElementsAre("carsPassedLB"));
}

TEST_F(PhoneServicesTest, AShareIsAnUprightRgbPictureAtTwoPixelsAPointWithoutTheHud) {
    // The screen is 180 by 320 points, so this is 6 pixels a point, while the share has 2 and
    // comes to 360 by 640.
    machine.pixelWidth = 1080;
    machine.pixelHeight = 1920;
    SaveBuilder().TutorialsDone().Pen("sheep", 3).Asleep().Write();
    Start();
    Wait(3);
    // Taken before the share and compared with it later. The two come from different frames, so
    // the comparison needs a scene that hardly moves, hence the sleeping animals.
    const platform::Image withHud = Picture();
    SharingManager::Share("groovavivar", "Look!");
    Frames(1);
    const platform::Image shared = SharedPicture();
    ASSERT_EQ(std::pair(shared.width, shared.height), std::pair(360, 640));
    // A PNG begins with 8 bytes of signature, then 4 of length, 4 of chunk type, 4 of width, 4 of
    // height and 1 of bit depth, which puts the colour type at 25. Type 2 has no alpha.
    constexpr std::size_t PNG_COLOR_TYPE = 25;
    EXPECT_EQ(files.Read("groovavivar.png", MAX_PICTURE_FILE_BYTES).bytes[PNG_COLOR_TYPE], 2) << "RGB";
    EXPECT_TRUE(Core::toastManager->isVisible());

    // The share of the points in a band of rows, counted from the top, that are as on the screen.
    const auto likeness = [&](int fromRow, int toRow) {
        int alike = 0;
        // Each `i` is one point, counted row by row. For 365 that is column 5 of row 2: pixel (10,
        // 4) of the share against pixel (31, 13) of the screen.
        for (int i = fromRow * 180; i < toRow * 180; i++)
            alike += shared.At(i % 180 * 2, i / 180 * 2) == withHud.At(i % 180 * 6 + 1, i / 180 * 6 + 1);
        return alike / (180.0 * (toRow - fromRow));
    };
    // The lowest 60 rows agree only if the share is upright and to scale. The top 30 must differ,
    // since the HUD covers them on the screen but is left out of the share.
    EXPECT_GT(likeness(260, 320), 0.9);
    EXPECT_LT(likeness(0, 30), 0.9);
}

TEST_F(PhoneServicesTest, TheShareSheetOpensOnlyForAPictureThatWasSaved) {
    StartWith80Animals();
    OpenPanel(PanelType::Stats);
    Press("SHARE");
    Expect("Stand-in Share Sheet");
    EXPECT_TRUE(SeesSprite("SharedPicture"));
    // The earnings depend on the animals in the pens, so only their form is checked, with one
    // decimal.
    EXPECT_THAT(Reported("share", "message"),
                ElementsAre(testing::MatchesRegex(
                    "My Groova Vivar has 80 animals and earns [0-9]+\\.[0-9] coins per minute!")));
    Press("Close");
    Wait(1);
    Press("SHARE");
    Press("Close");
    // Uses up the events of the two good shares; otherwise the check for an empty list below would
    // find them.
    Events();

    // Every step on the picture's file fails, whichever comes first.
    files.shouldFail = [](platform::FileStep, std::string_view name) { return name == "groovavivar.png"; };
    bool hasCompleted = false;
    SharingManager::Share("groovavivar", "", {Core::instance, [&] { hasCompleted = true; }});
    Expect("The picture could\nnot be saved.");
    EXPECT_THAT(Reported("share", "path"), IsEmpty());
    // The completion must run after a failed share too, or its caller would wait for ever. The
    // toasts must also be left visible.
    EXPECT_TRUE(hasCompleted);
    EXPECT_TRUE(Core::toastManager->isVisible());
}

// The picture is never read, but what lies under its name and is of no kind that the game writes is set aside before
// the write, as any other file's is, and the share works; what can be neither replaced nor set aside fails the share.
TEST_F(PhoneServicesTest, WhatIsNoPictureUnderItsNameIsSetAsideAndTheShareWorks) {
    StartWith80Animals();
    for (const Odd odd : {Odd::Folder, Odd::Pipe, Odd::Socket, Odd::LinkToZeros}) {
        SCOPED_TRACE(NameOf(odd));
        // Removes the last round's picture and its set-aside copy, whose name begins alike, so
        // that the check for ".damaged" can be met only by this round.
        for (const auto& entry : std::filesystem::directory_iterator(files.folder())) {
            if (entry.path().filename().string().starts_with("groovavivar.png"))
                std::filesystem::remove_all(entry.path());
        }
        MakeOdd(files.PathOf("groovavivar.png"), odd);
        SharingManager::Share("groovavivar", "", {});
        Expect("Stand-in Share Sheet");
        Press("Close");
        EXPECT_EQ(SharedPicture().width, 360);
        EXPECT_TRUE(files.Exists("groovavivar.png.damaged"));
    }
    MakeOdd(files.PathOf("groovavivar.png"), Odd::Folder);
    // With renaming refused, the folder can neither be moved away nor be replaced by the new
    // picture.
    files.shouldFail = [](platform::FileStep step, std::string_view name) {
        return step == platform::FileStep::Rename && name == "groovavivar.png";
    };
    SharingManager::Share("groovavivar", "", {});
    Expect("The picture could\nnot be saved.");
    files.shouldFail = nullptr;
    // The failed share must not have deleted the folder or what `MakeOdd` put inside it.
    EXPECT_TRUE(std::filesystem::is_directory(files.PathOf("groovavivar.png") / "inside"));
}

TEST_F(PhoneServicesTest, ThePictureIsWrittenOffTheFrameAndSharedOnceItIsOnTheDisk) {
    /// Opens nothing, and notes what the file held on the disk when it was asked to open.
    struct Sheet final : platform::ShareSheet {
        void Open(const Content& content) override {
            // Reads the file at the moment of opening. A sheet opened before the write would find
            // no file and note an empty string.
            std::ifstream stream(content.filePath, std::ios::binary);
            onDisk.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        }
        std::vector<std::string> onDisk;
    };
    /// Holds the writer until the frame has ended, as a busy disk would.
    struct BusyDisk final : platform::BackgroundWork {
        void Flush() override {
            const std::lock_guard lock(mutex);
            hasFrameEnded = true;
            ended.notify_all();
        }
        void AwaitFrameEnd() {
            std::unique_lock lock(mutex);
            // The flag is never set back, so a wait that begins after the frame's end returns at
            // once, and no wake-up can be missed.
            ended.wait(lock, [this] { return hasFrameEnded; });
        }
        std::mutex mutex;
        std::condition_variable ended;
        bool hasFrameEnded = false;
    };
    StartWith80Animals();
    // Creating these two objects is enough to have the game use them; nothing here hands them
    // over. They are gone before `TearDown` quits the game.
    Sheet sheet;
    BusyDisk disk;
    const std::thread::id gameThread = std::this_thread::get_id();
    // Atomic, since the hook can run on the game's thread as well as on the writer's.
    std::atomic<bool> isWrittenInAFrame = false;
    files.shouldFail = [&](platform::FileStep step, std::string_view name) {
        if (name != "groovavivar.png" || step != platform::FileStep::Open)
            return false;
        // The game's thread is only noted and never made to wait: it is the one that ends the
        // frame, so it would wait for itself for ever.
        if (std::this_thread::get_id() == gameThread)
            isWrittenInAFrame = true;
        else
            disk.AwaitFrameEnd();
        return false;
    };
    // Stays empty if the completion never runs, which is thus told apart from a completion that
    // ran before any sheet had opened.
    std::optional<std::size_t> sheetsBeforeCompletion;
    SharingManager::Share("groovavivar", "Look!",
                          {Core::instance, [&] { sheetsBeforeCompletion = sheet.onDisk.size(); }});
    // The writer is held until the first frame has ended, so the sheet can open in the second at
    // the earliest.
    Frames(2);
    EXPECT_FALSE(isWrittenInAFrame);
    ASSERT_THAT(sheet.onDisk, ElementsAre(testing::StartsWith("\x89PNG")));
    EXPECT_EQ(sheetsBeforeCompletion, 1u);
    EXPECT_TRUE(Core::toastManager->isVisible());
    files.shouldFail = nullptr;
    files.WaitForWrites();
}

TEST_F(PhoneServicesTest, NoFrameWaitsForTheDiskForTheScoresTheLogOrTheSecret) {
    StartWith80Animals();
    // Comes before the hook is set, and is needed because a score counts only once signed in.
    SignIn();
    HeldWriter disk;
    const std::thread::id gameThread = std::this_thread::get_id();
    std::mutex mutex;
    std::set<std::string, std::less<>> syncedInAFrame;
    std::set<std::string, std::less<>> syncedByTheWriter;
    files.shouldFail = [&](platform::FileStep step, std::string_view name) {
        disk.Hold();
        // Only the syncs are noted, as these are the steps that wait for the disk itself. The lock
        // is needed because both threads reach this point.
        if (step == platform::FileStep::Sync || step == platform::FileStep::SyncFolder) {
            const std::lock_guard lock(mutex);
            (std::this_thread::get_id() == gameThread ? syncedInAFrame : syncedByTheWriter).emplace(name);
        }
        return false;
    };
    LeaderboardManager::SubmitCarsPassed(31);
    platform::Analytics::Send("Count", {{"number", 7}});
    Core::settingsData->SetPlayerSalt("pepper");
    // The frames play on while the disk holds the first write.
    EXPECT_TRUE(disk.AwaitHeld());
    Wait(11);
    EXPECT_FALSE(disk.LetGo()) << "A frame waited for the disk";
    // A write that has not begun gives way to the deletion handed over after it, which would sync no secret.
    (void)files.AwaitOutcome(platform::FileSecretStore::FILE_NAME,
                             files.LastWriteOf(platform::FileSecretStore::FILE_NAME));
    Core::settingsData->SetPlayerSalt("");
    Frames(1);
    // The remaining writes must pass through the hook to be noted, and none may be left to call it
    // once the locals it refers to are gone.
    files.WaitForWrites();
    files.shouldFail = nullptr;
    EXPECT_THAT(syncedInAFrame, IsEmpty());
    // Without this, the check above would also pass if nothing had been written. Other files may
    // be synced meanwhile, so more names are allowed.
    EXPECT_THAT(syncedByTheWriter, testing::IsSupersetOf({"scores.txt", "analytics.log", "player.secret"}));
}

TEST_F(PhoneServicesTest, ProtectedModeSharesNothing) {
    SaveBuilder().TutorialsDone().ProtectedMode().Write();
    Start();
    SharingManager::ShareScreen("stats", "Look!");
    Expect("Protected Mode is On");
    // No event was used up before, so this covers the whole run since the start and not just the
    // share.
    EXPECT_THAT(Reported("analytics", "name"), IsEmpty());
    EXPECT_FALSE(files.Exists("groovavivar.png"));
}

TEST_F(PhoneServicesTest, LinksOpenTheAddressesOfTheSettingsAndNothingWithout) {
    // Follows five links in a fixed order within one run of the game and returns the addresses
    // opened, which can still be read after `Quit`.
    const auto tryAllLinks = [this] {
        StartWith80Animals();
        OpenPanel(PanelType::MainMenu);
        Press("More Games");
        Press("Orvane's Games");
        Press("Hobnel's Games");
        Back();
        OpenPanel(PanelType::Options);
        Press("Data Privacy");
        Press("Stand-in Data Policy");
        Press("Groova Vivar Data Policy");
        Press("Close");
        ExpectGone("Stand-in Data Policy");
        Core::crossPromoManager->DisplayZigzagLanePromo();
        Press("Get It!");
        Quit();
        return Reported("url", "url");
    };
    // Without addresses in the settings the buttons can still be pressed, but they open nothing.
    EXPECT_THAT(tryAllLinks(), IsEmpty());
    // Settings take effect at a start, and `tryAllLinks` makes a new one.
    UseSettings(R"([links]
        publisher_games = "https://a.example/games"
        studio_games = "https://b.example"
        analytics_policy = "https://c.example"
        privacy_policy = "https://d.example"
        partner_game = "https://e.example")");
    // The addresses come in the order of the presses. Only the first is given the platform as a
    // query; the others are opened as they stand.
    EXPECT_THAT(tryAllLinks(), ElementsAre("https://a.example/games?platform=Linux", "https://b.example",
                                           "https://c.example", "https://d.example", "https://e.example"));
}

TEST_F(PhoneServicesTest, AHouseAdIsWrappedAndDoesWithoutAnUnreadableIcon) {
    StartWith80Animals();
    ASSERT_TRUE(files.Write("good.png", platform::EncodePng({8, 8, {255, 0, 0, 255}}), MAX_PICTURE_FILE_BYTES));
    ASSERT_TRUE(files.Write("bad.png", "no picture", MAX_PICTURE_FILE_BYTES));
    // The good icon comes again at the end, to show that an unreadable or missing one does not
    // spoil the next ad.
    for (const std::string_view icon : {"good.png", "bad.png", "missing.png", "good.png"}) {
        CrossPromoManager::DisplayPipAd("Try our new game about a very long and winding road", "No", "Yes",
                                        files.PathOf(icon));
        Wait(1);
        // Neither class of characters contains a line break, so the text must be wrapped into
        // exactly two lines.
        EXPECT_THAT(Texts(), testing::Contains(testing::MatchesRegex("Try our new [a-z ]+\n[a-z ]+ road")));
        EXPECT_EQ(SeesSprite("PipAdIcon"), icon == "good.png");
        Back();
        Wait(1);
    }
}

TEST_F(PhoneServicesTest, TheAnalyticsLogKeepsTheLatestEventsWithinItsBound) {
    StartWith80Animals();
    // The lines come to 113,890 bytes, most of them 23 bytes long. The test shows trimming only
    // while `MAX_BYTES` lies below that.
    for (int i = 0; i < 5000; i++)
        platform::Analytics::Send("Count", {{"number", i}});
    Quit();
    const std::string text = files.Read(platform::LocalAnalytics::FILE_NAME, platform::LocalAnalytics::MAX_BYTES).bytes;
    EXPECT_LE(text.size(), platform::LocalAnalytics::MAX_BYTES);
    // A log cut in the middle of a line would not begin with a field's name.
    EXPECT_THAT(text, testing::AllOf(testing::StartsWith("name=Count"), testing::EndsWith("number=4999\n")));
}

TEST_F(PhoneServicesTest, AnAnalyticsEventKeepsEveryFieldWhateverItIsCalled) {
    StartWith80Animals();
    // Uses up the events of the start, so that the command below returns just the three sent here.
    Events();
    platform::Analytics::Send("Bought_Toy", {{"name", "Baseball"}, {"purchase", "coins"}, {"region_count", 2}});
    // The event's own name takes "name", and the second field holds "name_2" as given. The first
    // field therefore becomes "name_3" and the third "name_4".
    platform::Analytics::Send("Odd", {{"name", "a"}, {"name_2", "b"}, {"name", "c"}, {"kind", "d"}});
    platform::Analytics::Send("Plain", {{"ready", true}, {"share", 0.5}});
    const Json reported = drive::RunCommand(*this, "events")->fields["events"];
    // A reported event has a "kind" of its own, so the field of that name becomes "kind_2". The
    // log writes no kind, and there the field keeps its name.
    EXPECT_EQ(reported, ParseJson(R"([
        {"kind": "analytics", "name": "Bought_Toy", "name_2": "Baseball", "purchase": "coins", "region_count": 2},
        {"kind": "analytics", "name": "Odd", "name_3": "a", "name_2": "b", "name_4": "c", "kind_2": "d"},
        {"kind": "analytics", "name": "Plain", "ready": true, "share": 0.5}])"));
    Quit();

    std::vector<std::string> logged;
    std::istringstream log(files.Read(platform::LocalAnalytics::FILE_NAME, platform::LocalAnalytics::MAX_BYTES).bytes);
    for (std::string line; std::getline(log, line);)
        logged.push_back(line);
    // Must end the test if it fails, since `end() - 3` is undefined for a shorter list.
    ASSERT_GE(logged.size(), 3u);
    EXPECT_THAT(std::vector(logged.end() - 3, logged.end()),
                ElementsAre("name=Bought_Toy name_2=Baseball purchase=coins region_count=2",
                            "name=Odd name_3=a name_2=b name_4=c kind=d", "name=Plain ready=true share=0.5"));
}

TEST_F(PhoneServicesTest, AlarmsAreCancelledInTheOrderInWhichTheyWereSet) {
    struct Plugins : platform::NativePlugins {
        // Sorts the calls by method: whatever is not "FireNotification" counts as a cancellation.
        // The alarm's id is the last argument, and `std::get` throws if that is no 32-bit integer.
        void CallStatic(std::string_view, std::string_view method, std::vector<Argument> arguments) override {
            (method == "FireNotification" ? fired : cancelled).push_back(std::get<std::int32_t>(arguments.back()));
        }
        std::string appVersion() const override { return {}; }

        std::vector<int> fired, cancelled;
    };
    StartWith80Animals();
    Plugins plugins;
    // The stored list already holds an entry that is no number. It leads to a single cancellation
    // of id 0, ahead of the two alarms set below, and must not stop those from being cancelled.
    platform::KeyValueStore::Get().SetString("AlarmIds", ",junk");
    AlarmManager::SendNotification("Title", "First", 5);
    AlarmManager::SendNotification("Title", "Second", 9);
    AlarmManager::CancelAllNotifications();
    EXPECT_THAT(plugins.cancelled, ElementsAre(0, plugins.fired.at(0), plugins.fired.at(1)));
    EXPECT_EQ(platform::KeyValueStore::Get().GetString("AlarmIds", "unset"), "");
}

} // namespace
