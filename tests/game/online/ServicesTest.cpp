// The game against the real vivar-services.

#include "game/app/Core.h"
#include "game/core/records/SettingsData.h"
#include "game/services/sync/QYSync.h"
#include "platform/desktop/SecretStore.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"
#include "tests/support/SavedRecord.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>
#include <thread>

using namespace testing;

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The program, on a free port and a folder of its own.
class Services : public TemporaryFolder {
public:
    Services() : _process(Spawn({"--port", "0"})) {
        for (int tries = 0; tries < 2000 && output().find("Listening") == std::string::npos; tries++)
            std::this_thread::sleep_for(10ms);
    }
    ~Services() {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

    platform::SettingValues settings() const { return platform::LoadSettings(path() / "settings.toml"); }
    std::string output() const { return Contents(path() / "output"); }

    std::string latestLink() const {
        const std::string text = output();
        const std::size_t start = text.rfind("groovavivar://");
        return text.substr(start, text.find('\n', start) - start);
    }
    std::string latestCode() const { return latestLink().substr(latestLink().rfind('/') + 1); }

    bool QueueGift(const std::string& player, const std::string& gift) const {
        int status = -1;
        waitpid(Spawn({"gift", player, gift}), &status, 0);
        return status == 0;
    }

private:
    pid_t Spawn(std::vector<std::string> words) const {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vivar-services");
        words.insert(words.begin(), {program, "--dir", path()});
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (path() / "output").c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t process = 0;
        const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return error == 0 ? process : throw std::runtime_error("Could not start " + program.string());
    }

    pid_t _process;
};

class ServicesTest : public PlayTest {
protected:
    ServicesTest() { machine.settings = services.settings(); }

    void StartOnline() {
        Start();
        Net();
        Wait(1);
    }

    void Enter(std::string_view text) {
        Type(text);
        Press("Continue");
        Net();
        ExpectGone("Cancel");
    }

    void RequestCode(std::string_view email = "zoe@sky.example") {
        for (const char* button : {"MENU", "Options", "Cloud", "Activate", "I am 16+"})
            Press(button);
        Enter(email);
        Expect("Email Sent");
        Press("Continue");
    }

    /// But for the files whose purpose it is.
    void ExpectNowhere(const std::string& secret, const std::vector<std::filesystem::path>& folders) {
        EXPECT_THAT(log.lines, Each(Not(HasSubstr(secret))));
        for (const auto& folder : folders) {
            for (const auto& file : std::filesystem::directory_iterator(folder)) {
                const std::string name = file.path().filename();
                const bool isItsPlace = name.starts_with("player") || name == "secret" || name == "settings.toml";
                EXPECT_TRUE(isItsPlace || Contents(file).find(secret) == std::string::npos) << name;
            }
        }
    }

    Services services;
};

TEST_F(ServicesTest, AParkFollowsThePlayerToASecondDevice) {
    const auto experienced = [] { Core::playerData->xp = 5000; };
    SaveBuilder().TutorialsDone().Coins(4321).Pens(84, 3).Asleep().Edit(experienced).Write();
    StartOnline();
    RequestCode();
    Press("Activate");
    Expect("sent code");
    Enter(services.latestCode());
    Expect("Activation Complete");
    const std::string firstPlayer = QYSync::playerID();
    const int coins = Core::playerData->coins;
    Pause();
    Net();
    Kill();

    const ::TemporaryFolder secondFolder;
    platform::Files secondDevice(secondFolder.path());
    secondDevice.shouldWaitForDisk = false;
    SaveBuilder().TutorialsDone().Coins(5).Pen("sheep").Asleep().Write();
    StartOnline();
    RequestCode();
    Link(services.latestLink());
    Net();
    Press("Sync");
    // The small park is uploaded under the first player's id before the big one has been pulled.
    Pause();
    Net();
    Resume();
    Net();
    Expect("Activation Complete");
    // The version is stored in the first frame after the adopted park's write has landed, which a busy disk may hold
    // up past the last reply.
    EXPECT_TRUE(WaitUntil([] { return QYSync::saveVersion() == 1; }));

    for (int run = 0; run < 2; run++) {
        EXPECT_EQ(QYSync::playerID(), firstPlayer);
        EXPECT_EQ(Core::playerData->coins, coins);
        EXPECT_EQ(Core::vivarData->GetVivarAnimalCount(), 84 * 3);
        EXPECT_EQ(QYSync::saveVersion(), 1);
        Kill();
        Start();
    }
    const std::string salt = Core::settingsData->playerSalt();
    Quit();
    EXPECT_THAT(services.output(), HasSubstr("saved version 2"));
    for (const std::string& secret : {salt, machine.settings.online.secret})
        ExpectNowhere(secret, {files.folder(), secondFolder.path(), services.path()});
}

TEST_F(ServicesTest, AfterTheSaltIsLostThePlayerComesBackThroughTheSameAddress) {
    const std::pair<std::string, std::function<void()>> losses[] = {
        {"zoe@sky.example", [&] { ASSERT_TRUE(files.Delete(platform::FileSecretStore::FILE_NAME)); }},
        // What is left of a damaged store holds no salt.
        {"kim@sky.example",
         [&] {
             ASSERT_TRUE(files.Write(platform::FileSecretStore::FILE_NAME, R"(garbage{"id":)",
                                     platform::SecretStore::MAX_BYTES));
         }},
        // Nor does a folder under its name, which no secret can replace until it is set aside.
        {"ada@sky.example",
         [&] {
             ASSERT_TRUE(files.Delete(platform::FileSecretStore::FILE_NAME));
             std::filesystem::create_directories(files.PathOf(platform::FileSecretStore::FILE_NAME) / "inside");
         }},
        // The folder is lost, a new game registers another player there, and then a copy of the saves comes back.
        {"max@sky.example",
         [&] {
             const std::string copies[] = {files.Read("global.data", DataManager::MAX_FILE_BYTES).bytes,
                                           files.Read("local.data", DataManager::MAX_FILE_BYTES).bytes};
             LoseDataFolder();
             StartOnline();
             Kill();
             ASSERT_TRUE(files.Write("global.data", copies[0], DataManager::MAX_FILE_BYTES) &&
                         files.Write("local.data", copies[1], DataManager::MAX_FILE_BYTES));
         }},
    };
    for (const auto& [email, lose] : losses) {
        LoseDataFolder();
        SaveBuilder().TutorialsDone().Write();
        StartOnline();
        RequestCode(email);
        Link(services.latestLink());
        Net();
        Expect("Activation Complete");
        const std::string firstPlayer = QYSync::playerID();
        Pause();
        Net();
        Kill();

        lose();
        StartOnline();
        EXPECT_THAT(QYSync::playerID(), AllOf(Not(IsEmpty()), Ne(firstPlayer))) << email;
        for (const char* button : {"MENU", "Options", "Cloud", "Activate"})
            Press(button);
        Enter(email);
        Expect("Email Sent");
        Link(services.latestLink());
        Net();
        Press("Sync");
        Net();
        Expect("Activation Complete");
        EXPECT_EQ(QYSync::saveVersion(), 1) << "The first player's park was pulled";
        Kill();
        StartOnline();
        EXPECT_EQ(QYSync::playerID(), firstPlayer);
        EXPECT_TRUE(QYSync::playerRegistered());
        Kill();
    }
}

TEST_F(ServicesTest, ACodeWorksOnceAndForADay) {
    SaveBuilder().TutorialsDone().Write();
    StartOnline();
    const auto requestCode = [&] {
        QYSync::registerEmail("zoe@sky.example", [](bool success, bool) { EXPECT_TRUE(success); });
        Net();
    };
    const auto works = [&] {
        Link(services.latestLink());
        Net();
        return std::exchange(Core::settingsData->playerRegistered, false);
    };
    requestCode();
    EXPECT_TRUE(works());
    EXPECT_FALSE(works());

    requestCode();
    const auto file = services.path() / ("code-" + services.latestCode() + ".json");
    Json code = ParseJson(Contents(file));
    code["expires"] = GetLong(code, "expires") - std::chrono::milliseconds(24h + 1s).count();
    std::ofstream(file) << code;
    EXPECT_FALSE(works());
}

TEST_F(ServicesTest, AGiftIsSavedAtOnceAndComesOnce) {
    SaveBuilder().TutorialsDone().Coins(1).Write();
    StartOnline();
    EXPECT_TRUE(SeesSprite("UI/Cards/Card_Info")) << "The sample news";
    EXPECT_FALSE(services.QueueGift("../N0B0DY", "coins:1"));
    ASSERT_TRUE(services.QueueGift(QYSync::playerID(), "coins:-5"));
    Restart();
    Net();
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "101");
    Expect("Gift Received!");
    Expect("Orvane has sent you\n100 coins.");
    // The acknowledgement has been answered, and the park forgets the gift's id with its next save.
    Net();
    Kill();
    StartOnline();
    EXPECT_EQ(Core::playerData->coins, 101);
}

// A game killed while the save that holds a gift has not reached the disk gets the gift again at its next start, and
// grants it once.
// A secret that cannot be read may hold the player's salt: the player keeps its id, sync waits and says why where Cloud
// is shown, the file stays as it is, and sync comes back with the same player once the file can be read.
TEST_F(ServicesTest, ASecretThatCannotBeReadKeepsThePlayerAndSyncWaitsSayingWhy) {
    SaveBuilder().TutorialsDone().Coins(50).Write();
    StartOnline();
    const std::string player = QYSync::playerID();
    const std::string salt = Core::settingsData->playerSalt();
    ASSERT_FALSE(salt.empty());
    Quit();
    files.WaitForWrites();
    const std::string secret = files.Read(platform::FileSecretStore::FILE_NAME, platform::SecretStore::MAX_BYTES).bytes;
    files.firstPassingPause = std::chrono::milliseconds(0);

    // As a file of mode 0 refuses, and as a disk that keeps failing does.
    const struct {
        platform::FileStep step;
        int number;
        const char* why;
    } ways[] = {{platform::FileStep::Open, EACCES, "Permission denied"},
                {platform::FileStep::Read, EIO, "Input/output error"}};
    for (const auto& [failing, number, why] : ways) {
        SCOPED_TRACE(why);
        files.failWith = number;
        files.shouldFail = [failing](platform::FileStep step, std::string_view name) {
            return step == failing && name == platform::FileSecretStore::FILE_NAME;
        };
        StartOnline();
        EXPECT_EQ(QYSync::playerID(), player);
        EXPECT_FALSE(Core::settingsData->isPlayerSaltKnown());
        for (const char* button : {"MENU", "Options", "Cloud"})
            Press(button);
        Expect(fmt::format("Sync waits until the\ngame can read its file\nplayer.secret:\n{}", why));
        Press("Close");
        Quit();
        files.shouldFail = nullptr;
        files.WaitForWrites();
        EXPECT_EQ(files.Read(platform::FileSecretStore::FILE_NAME, platform::SecretStore::MAX_BYTES).bytes, secret);

        StartOnline();
        EXPECT_EQ(QYSync::playerID(), player);
        EXPECT_EQ(Core::settingsData->playerSalt(), salt);
        Quit();
    }
}

TEST_F(ServicesTest, AGiftWhoseSaveIsLostComesAgainAndIsGrantedOnce) {
    SaveBuilder().TutorialsDone().Coins(1).Write();
    StartOnline();
    ASSERT_TRUE(services.QueueGift(QYSync::playerID(), "coins:500"));
    files.shouldFail = [](platform::FileStep step, std::string_view name) {
        return step == platform::FileStep::Write && name == "global.data";
    };
    Restart();
    Net();
    EXPECT_EQ(Core::playerData->coins, 501);
    Kill();
    files.shouldFail = nullptr;
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "1");

    StartOnline();
    Net();
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "501");
    Kill();
    StartOnline();
    EXPECT_EQ(Core::playerData->coins, 501);
}

// The quit's save may be the first to land since a gift was granted: the service hears of it before the game ends, and
// the next start gets no second gift.
TEST_F(ServicesTest, AGiftWhoseOnlySaveThatLandsIsTheQuitsComesOnce) {
    SaveBuilder().TutorialsDone().Coins(1000).Write();
    StartOnline();
    ASSERT_TRUE(services.QueueGift(QYSync::playerID(), "coins:500"));
    // Every save of the park fails until the test says how many more.
    std::atomic<int> failuresLeft = INT_MAX;
    files.shouldFail = [&](platform::FileStep step, std::string_view name) {
        return step == platform::FileStep::Sync && name == "global.data" && failuresLeft-- > 0;
    };
    Restart();
    Net();
    EXPECT_EQ(Core::playerData->coins, 1500);
    files.WaitForWrites();
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "1000");
    // The pause's save fails, and the quit's lands.
    failuresLeft = 1;
    Quit();
    files.shouldFail = nullptr;
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "1500");

    StartOnline();
    Net();
    EXPECT_EQ(Core::playerData->coins, 1500) << "Granted once";
}

// The park keeps the id of a gift until the service has answered its acknowledgement: a game that ended before gets
// the gift again at its next start, acknowledges it again and grants it no second time.
TEST_F(ServicesTest, AGiftWhoseAcknowledgementWasNotAnsweredIsAcknowledgedAgainAndGrantedOnce) {
    std::string player;
    const auto holdsGift = [&] {
        const std::string prefix = "gift-" + player + "-";
        return std::ranges::any_of(std::filesystem::directory_iterator(services.path()), [&](const auto& entry) {
            return entry.path().filename().string().starts_with(prefix);
        });
    };
    const struct {
        std::string_view meanwhile;
        std::function<bool(platform::FileStep, std::string_view)> failing;
    } cases[] = {
        {"a kill once the save has landed, before the acknowledgement leaves", nullptr},
        {"every sync of the folder fails, after the rename, and the game quits",
         [](platform::FileStep step, std::string_view) { return step == platform::FileStep::SyncFolder; }},
    };
    for (const auto& [meanwhile, failing] : cases) {
        SaveBuilder().TutorialsDone().Coins(1).Write();
        StartOnline();
        player = QYSync::playerID();
        ASSERT_TRUE(services.QueueGift(player, "coins:500"));
        files.shouldFail = failing;
        Restart();
        ASSERT_TRUE(WaitUntil([] { return Core::playerData->coins == 501; })) << meanwhile;
        files.WaitForWrites();
        if (failing) {
            Net();
            Quit();
        } else {
            Kill();
        }
        EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "501") << meanwhile;
        EXPECT_TRUE(holdsGift()) << meanwhile << ": the service was not told";

        StartOnline();
        Net();
        EXPECT_EQ(Core::playerData->coins, 501) << meanwhile << ": granted once";
        EXPECT_FALSE(Sees("Gift Received!")) << meanwhile;
        EXPECT_FALSE(holdsGift()) << meanwhile << ": acknowledged again";
        Core::SaveAllData();
        files.WaitForWrites();
        EXPECT_TRUE(SavedRecord("global.data", "PlayerData")["receivedGifts"].is_null())
            << meanwhile << ": the id leaves once the service has answered";
        Kill();
        files.shouldFail = nullptr;
        LoseDataFolder();
    }
}

TEST_F(ServicesTest, AWrongSecretGetsNoIdentityButItsReportIsPrinted) {
    machine.settings.online.secret = "guessed";
    ASSERT_TRUE(files.Write("global.data", "{a&b", DataManager::MAX_FILE_BYTES));
    StartOnline();
    EXPECT_EQ(QYSync::playerID(), "");
    EXPECT_THAT(services.output(), HasSubstr("mainError: MAIN FILE CORRUPT STR: {a&b"));
}

} // namespace
