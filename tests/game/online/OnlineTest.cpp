// The game against a server whose every reply the test writes.

#include "game/app/Core.h"
#include "game/catalogue/items/Hatter.h"
#include "game/core/Config.h"
#include "game/core/records/StoreData.h"
#include "game/core/save/CloudSave.h"
#include "game/core/save/DataReset.h"
#include "game/core/scenery/SceneryData.h"
#include "game/events/cards/CardManager.h"
#include "game/services/feeds/KJNews.h"
#include "game/services/feeds/KJStore.h"
#include "game/services/gifts/KJGiftClient.h"
#include "game/services/sync/CloudSyncEnterTextPopup.h"
#include "game/services/sync/QYSync.h"
#include "game/services/web/ReplyBytes.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sections/SectionManager.h"
#include "platform/net/Md5.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"
#include "tests/support/SavedRecord.h"
#include "tests/support/ScriptedServer.h"

#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <thread>

using namespace testing;
using Call = ScriptedServer::Call;

namespace {

// Given to the game in its settings and used by Sign, so that the test can check the game's
// signatures and make the service's.
constexpr const char* SECRET = "the-secret";
// The answer to a code that was activated before by another player, P2, with a salt and an address
// of its own.
constexpr const char* OTHER_DEVICE = R"({"success":"NewDevice","player_id":"P2","player_ss":"t","player_email":"a@b"})";

/// A keyring that answers when the test says.
class LateKeyring final : public platform::SecretStore {
public:
    // Gives an empty text both before the answer and for an answer that is empty; only hasAnswered
    // tells the two apart.
    std::string secret() const override { return answer.value_or(""); }
    bool hasAnswered() const override { return answer.has_value(); }
    void SetSecret(const std::string& secret) override { answer = secret; }

    std::optional<std::string> answer;
};

/// Stands between the files' writer and the disk: it can hold the writer at the sync of one file until released, and
/// make that write fail. It counts the syncs that the game thread makes while it watches.
class DiskGate {
public:
    /// Long enough for any write, so that a frame that waits for the held one still ends, late.
    static constexpr auto MAX_HOLD = std::chrono::seconds(5);

    // Must be made on the game thread, as it notes the thread it runs on. The id serves to compare
    // threads in the hook, and the task number to find the thread's state under /proc.
    explicit DiskGate(std::string file)
        : _file(std::move(file)), _gameThread(std::this_thread::get_id()), _gameTask(gettid()) {}

    // The hook for the files' shouldFail, where true makes the step fail. It refers to this gate,
    // so it has to be taken out of use before the gate goes.
    std::function<bool(platform::FileStep, std::string_view)> Hook() {
        return [this](platform::FileStep step, std::string_view name) {
            if (step != platform::FileStep::Sync && step != platform::FileStep::SyncFolder)
                return false;
            std::unique_lock lock(_mutex);
            // Counts the syncs of files and of folders alike, of whatever name, but only those
            // made on the game thread while it is watched.
            if (_isWatching && std::this_thread::get_id() == _gameThread)
                _gameThreadSyncs++;
            if (name != _file || step != platform::FileStep::Sync)
                return false;
            // Passes at once when nothing is held. The wait gives up the mutex, so Hold and
            // Release can be called meanwhile. When MAX_HOLD runs out the write simply goes on.
            _released.wait_for(lock, MAX_HOLD, [this] { return !_isHolding; });
            // The failure is used up by the first sync that gets here, so the write after it
            // lands.
            return std::exchange(_shouldFailOnce, false);
        };
    }

    // Arms the gate for the next sync of the file. Hold(true) followed at once by Release makes
    // that write fail without delaying it.
    void Hold(bool shouldFail) {
        const std::lock_guard lock(_mutex);
        _isHolding = true;
        _shouldFailOnce = shouldFail;
    }
    void Release() {
        {
            const std::lock_guard lock(_mutex);
            _isHolding = false;
        }
        // Notified after the mutex is free, so that the writer does not wake only to wait for it.
        _released.notify_all();
    }
    /// Lets the held write go once the game thread sleeps, as it does while it waits for that write: a game that goes
    /// on without waiting finds the write still on its way.
    void ReleaseOnceTheGameWaits() {
        // Assigning a new thread stops and joins an earlier one. A stop request ends the loop too,
        // and the write is released in that case as well, so that no writer is left held.
        _releaser = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested() && !IsGameThreadAsleep())
                std::this_thread::yield();
            Release();
        });
    }
    /// Counts from nothing while `watched` runs.
    int GameThreadSyncsIn(const std::function<void()>& watched) {
        {
            const std::lock_guard lock(_mutex);
            _gameThreadSyncs = 0;
            _isWatching = true;
        }
        // Runs without the mutex: the hook takes it on the game thread, which would otherwise
        // block itself.
        watched();
        const std::lock_guard lock(_mutex);
        _isWatching = false;
        return _gameThreadSyncs;
    }

private:
    // Reads the state that the kernel gives for the game thread, where S is a sleep that can be
    // interrupted. If the file cannot be read the text is empty, and the thread counts as awake.
    bool IsGameThreadAsleep() const {
        std::ifstream stat(fmt::format("/proc/self/task/{}/stat", _gameTask));
        const std::string text{std::istreambuf_iterator<char>(stat), {}};
        // The state follows the name, which is in brackets and may hold anything.
        const std::size_t end = text.rfind(')');
        // In "12 (a b) S 1" the bracket is followed by a space, so the letter is two places after
        // it.
        return end != std::string::npos && end + 2 < text.size() && text[end + 2] == 'S';
    }

    const std::string _file;
    const std::thread::id _gameThread;
    const pid_t _gameTask;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _isHolding = false;
    bool _shouldFailOnce = false;
    bool _isWatching = false;
    int _gameThreadSyncs = 0;
    /// Goes first, as it uses the rest.
    std::jthread _releaser;
};

class OnlineTest : public PlayTest {
protected:
    enum class Identity { Anonymous, Registered };

    // Set before any game starts, so a test can still put other settings in their place before it
    // calls Start.
    OnlineTest() { machine.settings.online = {.syncUrl = server.url, .secret = SECRET}; }

    /// Starts as the player P1, with 500 coins, 100 xp and 20 sheep.
    void StartAs(
        Identity identity, const std::function<void()>& edit = [] {}) {
        const auto setIdentity = [&] {
            Core::settingsData->playerID = "P1";
            Core::settingsData->playerRegistered = identity == Identity::Registered;
            Core::playerData->xp = 100;
        };
        // The test's own edit runs after the identity has been set, so it may override the player
        // or the experience.
        SaveBuilder().TutorialsDone().Coins(500).Pen("sheep", 20).Asleep().Edit(setIdentity).Edit(edit).Write();
        // A bare salt with no player's id beside it, which the game takes as belonging to the
        // saved player.
        platform::WriteSecretFile(files, "s");
        Start();
        Wait(1);
    }

    /// Answers, and runs the frame in which the reply arrives. It writes beside the game, which may refuse a long
    /// reply before reading it all.
    void Answer(const Call& call, std::string_view body) {
        // The writer needs a thread of its own: a long reply may not fit into the connection's
        // buffers, and writing it here would wait for a reader that only this thread's polling
        // provides.
        std::atomic<bool> isWritten = false;
        const std::jthread writer([&] {
            call.Answer(body);
            isWritten = true;
        });
        // Goes on until the body has been written and a reply is waiting. Either may come first,
        // as when the game gives up a reply that is too long. A call whose request the game has
        // dropped would keep this loop waiting.
        while (!isWritten || !platform::Http::Get().hasReplies())
            platform::Http::Get().Poll();
        Frames(1);
    }

    // The hash covers the text, then the player's salt "s", then the shared secret; the order is
    // part of the signature.
    static std::string Sign(const std::string& text) { return platform::Md5(text + "s" + SECRET); }

    /// A request of P1 that the service would take.
    static bool IsSigned(const Call& call) { return call.FromEnd(0) == Sign("kj/P1/" + call.FromEnd(1)); }

    // The reply's signature covers the player, the request's salt, the version and the data. A
    // salt that is passed in replaces the request's own, which makes a reply that looks right but
    // answers some other request.
    void AnswerFound(const Call& call, int version, const std::string& data = "", const std::string& salt = "") {
        const std::string hash = Sign("P1" + (salt.empty() ? call.FromEnd(1) : salt) + std::to_string(version) + data);
        Answer(call, ToJsonText({{"success", "Found"}, {"id", version}, {"data", data}, {"h", hash}}));
    }

    /// The save is read off the game thread, and taken in the next frame; the version of a park adopted then is stored
    /// in the frame after, once the park has landed.
    void AnswerPull(const Call& call, int version, const std::string& data, const std::string& salt = "") {
        AnswerFound(call, version, data, salt);
        Frames(2);
    }

    // Goes through a whole exchange: the check that tells the version, then the pull that brings
    // the record. No check or pull may be running already, as the game would then start none and
    // there would be nothing to take.
    void OfferSave(int version, const std::string& record) {
        QYSync::getSaveIfNeeded();
        AnswerFound(server.Take("/sync/current_version/kj/P1/"), version);
        AnswerPull(server.Take("/sync/pull/kj/P1/"), version, record);
    }

    /// The global save of a park with 9000 coins, two sheep and three horses, from a device whose clock is a day ahead.
    std::string OtherPark() {
        // Writes over the test's own save to get its bytes, so it has to be called before StartAs,
        // which writes the save that the game then loads.
        SaveBuilder().TutorialsDone().Coins(9000).Pen("sheep", 2).Asleep().Pen("horse", 3).Asleep().Away(-24h).Write();
        return files.Read("global.data", DataManager::MAX_FILE_BYTES).bytes;
    }

    // Without a park the record holds no global save at all. Data version 8 is the one that the
    // game writes itself.
    static std::string Record(std::optional<std::string> park, int xp, int dataVersion = 8) {
        return CloudSave{"{}", std::move(park), dataVersion, xp}.ToJson();
    }

    struct Inbox {
        std::string sender = "1";
        /// The id of the first gift; the next count up from it.
        int firstID = 0;
        /// The id of one more gift, whose signature fails.
        std::string forgedID = "forged";
    };

    void AnswerGifts(const std::vector<std::string>& texts) { AnswerGifts(texts, Inbox()); }
    // Waits for the game's poll, checks its signature and answers with the given gifts, properly
    // signed, and one forged gift behind them.
    void AnswerGifts(const std::vector<std::string>& texts, const Inbox& inbox) {
        const Call poll = server.Take("/get_items/kj/P1/");
        EXPECT_TRUE(IsSigned(poll)) << poll.path;
        const std::string& sender = inbox.sender;
        Json gifts = Json::array();
        for (const std::string& text : texts) {
            // The number of gifts so far is the offset: with firstID 1, the gifts get the ids 1, 2
            // and so on.
            const std::string id = std::to_string(inbox.firstID + static_cast<int>(gifts.size()));
            gifts.push_back({{"gift_id", id},
                             {"gift_to", "P1"},
                             {"gift_from", sender},
                             {"gift_type", "Surprise"},
                             {"gift_str", text},
                             {"h", Sign(id + "P1" + sender + "Surprise" + text + poll.FromEnd(1))}});
        }
        // Signed over an empty text, so it must be refused. It offers 7 coins, so a test that
        // counts coins notices if it is granted after all.
        gifts.push_back({{"gift_id", inbox.forgedID}, {"gift_from", "1"}, {"gift_str", "coins:7"}, {"h", Sign("")}});
        Answer(poll, ToJsonText({{"success", "Found"}, {"gifts", gifts}}));
    }

    void Enter(std::string_view text) {
        Core::popupManager->Show<CloudSyncEnterTextPopup>();
        Type(text);
        Press("Continue");
    }

    // Leaves the game and comes back after that much time, which is when the game looks again at
    // what is due.
    void Reopen(double secondsLater) {
        Pause();
        Clock(secondsLater);
        Resume();
    }

    ScriptedServer server;
    DiskGate gate{"global.data"};
    /// Takes the place of the file while it is there. It outlasts a test that fails in the middle of a game.
    std::optional<LateKeyring> keyring;
};

TEST_F(OnlineTest, AnUnusableSettingLogsOneLineAndSendsNothing) {
    // One address lacks its secret and the other is not acceptable itself.
    machine.settings.online = {.syncUrl = server.url, .contentUrl = "http://content.example"};
    StartAs(Identity::Registered);
    Pause();
    EXPECT_FALSE(platform::Http::Get().isBusy() || platform::Http::Get().hasReplies());
    // Exactly one line for each, although both the start and the pause had reason to use the
    // settings.
    EXPECT_THAT(log.lines, Contains(HasSubstr("online.sync_url needs online.secret")).Times(1));
    EXPECT_THAT(log.lines, Contains(HasSubstr("online.content_url must be")).Times(1));
}

TEST_F(OnlineTest, ALateSecondRegistrationIsIgnored) {
    Start();
    const Call first = server.Take("/register/kj/");
    // Asks again while the first request is unanswered, so two registrations are under way.
    QYSync::getPlayerIDIfNeeded();
    Answer(server.Take("/register/kj/"), R"({"player_id":"P1","player_ss":"s"})");
    // The first request's answer comes last. Taking it would replace P1, and taking only part of
    // it would pair one player's id with another's salt, so both are checked.
    Answer(first, R"({"player_id":"P2","player_ss":"t"})");
    EXPECT_EQ(SavedRecord("local.data", "SettingsData")["playerID"], "P1");
    EXPECT_EQ(Core::settingsData->playerSalt(), "s");
}

TEST_F(OnlineTest, ASilentServerFailsTheEntryAfterTenSeconds) {
    StartAs(Identity::Anonymous);
    // The \b is a backspace that deletes the "o": "examplo" becomes "exampl", and the "e"
    // completes "example".
    Enter("zoe@sky.examplo\be");
    const Call call = server.Take("/register_email/kj/P1/");
    EXPECT_EQ(call.form, (platform::Form{{"email", "zoe@sky.example"}, {"promote", "1"}}));
    // Back does not get rid of the loading popup, as the next lines show.
    Back();
    // With the 0.3 seconds below this brackets the limit: still loading after 9.8 seconds, failed
    // by 10.1.
    Wait(9.8);
    EXPECT_TRUE(Sees("Loading..."));
    Expect("Registration Failed", 0.3);

    // Written directly, because Answer would wait for a reply to a request that the game has given
    // up. The late success must not mark the address as registered.
    call.Answer(R"({"success":"EmailSent"})");
    Press("Ok!");
    Expect("email");
    EXPECT_FALSE(Core::settingsData->playerRegSent);
}

TEST_F(OnlineTest, AnEntryRemovesItsOwnLoadingPopupAndNoOther) {
    StartAs(Identity::Anonymous);
    Core::popupManager->Show<CloudSyncEnterTextPopup>();
    // Lies above the entry's popup when the loading popup comes, so closing whatever is on top
    // would close the wrong one.
    Core::popupManager->Show<AlertPopup>("Bystander", "", 100.0f, CanCancel::No);
    // Sends the entry with nothing typed, which is why the path ends after the player, without a
    // code.
    Type("\n");
    const Call call = server.Take("/verify_device/");
    EXPECT_EQ(call.path, "/verify_device/kj/P1/");
    Answer(call, "{}");
    Wait(1);
    EXPECT_TRUE(Sees("Bystander"));
    Press("Ok!");
    Expect("Activation Error");
    Press("Ok!");
    Press("Cancel");
    EXPECT_FALSE(Core::popupManager->IsShowing());
}

TEST_F(OnlineTest, LinksThatSendNothing) {
    StartAs(Identity::Anonymous);
    // The code is "..", which would change the path of the request; it is refused with an error
    // and nothing is sent.
    platform::KeyValueStore::Get().SetString("URLScheme_url", "groovavivar://register/..");
    Restart();
    Expect("Activation Error");
    // The link is gone from the store, so the next start does not open it again.
    EXPECT_FALSE(platform::KeyValueStore::Get().HasKey("URLScheme_url"));

    // In protected mode even a well-formed code is refused before a request is made.
    Core::settingsData->toddlerModeOn = true;
    Link("groovavivar://register/CODE");
    Expect("Protected Mode is On");
    EXPECT_FALSE(server.Got("/verify_device/"));
}

// The store is written on the writer's thread, and a link left in it opens only once a write without it has landed, so
// that a kill before then leaves it for the next start rather than opening it twice.
TEST_F(OnlineTest, ALinkLeftInTheStoreOpensOnceItsDeletionHasLanded) {
    StartAs(Identity::Anonymous);
    platform::KeyValueStore::Get().SetString("URLScheme_url", "groovavivar://register/..");
    Quit();
    const std::thread::id gameThread = std::this_thread::get_id();
    // Atomic, as the hook runs on the writer's thread while the test changes and reads these from
    // the game thread.
    std::atomic<bool> isFull = true;
    std::atomic<int> gameThreadWrites = 0;
    files.shouldFail = [&](platform::FileStep step, std::string_view name) {
        using enum platform::FileStep;
        // The start's read of the store is the game thread's.
        if (!name.starts_with(platform::KeyValueStore::FILE_NAME) || step == Look || step == Open ||
            step == LookOpened || step == Read)
            return false;
        if (std::this_thread::get_id() == gameThread)
            gameThreadWrites++;
        // Only the step that writes the bytes fails, and only as long as the disk is said to be
        // full.
        return isFull && step == Write;
    };
    Start();
    Wait(2);
    EXPECT_FALSE(Sees("Activation Error")) << "Opened while the disk still held it";
    isFull = false;
    // The store tries again a while after a failed write.
    Expect("Activation Error", 10);
    Press("Ok!");
    // All the writing, failed attempts included, was the writer thread's work.
    EXPECT_EQ(gameThreadWrites, 0);
    // Removed before the restart, and before the variables that it refers to go out of scope.
    files.shouldFail = nullptr;
    Restart();
    Wait(2);
    EXPECT_FALSE(Sees("Activation Error"));
}

// A pause may be the last: a link taken from the store and not yet opened goes back into it, so that a quit before the
// frame that would open it leaves it for the next start, which opens it once.
TEST_F(OnlineTest, ALinkLeftInTheStoreThatAQuitCameBeforeIsOpenedAtTheNextStart) {
    StartAs(Identity::Anonymous);
    platform::KeyValueStore::Get().SetString("URLScheme_url", "groovavivar://register/..");
    Quit();
    Start();
    Quit();
    Start();
    Expect("Activation Error");
    Press("Ok!");
    Restart();
    Wait(2);
    EXPECT_FALSE(Sees("Activation Error"));
}

TEST_F(OnlineTest, OnlySyncRegistersAPreviousActivation) {
    StartAs(Identity::Anonymous);
    // Follows a link with a code that the service says belongs to P2, up to the question whether
    // to sync.
    const auto verify = [&] {
        Link("groovavivar://register/CODE");
        Answer(server.Take("/verify_device/kj/P1/CODE"), OTHER_DEVICE);
        Expect("Previous Activation");
    };
    verify();
    // The question is open when the game restarts, and asking again must still work: an unanswered
    // question registers nobody.
    Restart();
    verify();
    Press("Cancel");
    Expect("Sync Cancelled");
    EXPECT_FALSE(QYSync::playerRegistered());

    // A version other than 0, so that the sync is seen to reset it: it described P1's park and
    // says nothing about P2's.
    QYSync::SetSaveVersion(4);
    verify();
    Press("Sync");
    EXPECT_EQ(SavedRecord("local.data", "SettingsData")["playerRegistered"], true);
    EXPECT_EQ(QYSync::saveVersion(), 0);
    // The first request after the sync is already made in P2's name.
    server.Take("/sync/current_version/kj/P2/");
}

TEST_F(OnlineTest, AnIdWhoseSaltIsGoneMakesWayForANewRegistration) {
    SaveBuilder().TutorialsDone().Coins(10).Write();
    Start();
    Answer(server.Take("/register/kj/"), R"({"player_id":"P0","player_ss":"r"})");
    // Sets each field that goes with a registered player, so that the checks below show each of
    // them cleared and not just empty from the start.
    Core::settingsData->playerRegistered = true;
    Core::settingsData->playerEmail = "zoe@sky.example";
    Core::settingsData->playerRegSent = true;
    QYSync::SetSaveVersion(3);
    Pause();
    server.Take("/sync/push/kj/P0/");
    Kill();

    // The save still names P0, but the salt that signs for P0 is gone, so the game can do nothing
    // in that name.
    ASSERT_TRUE(files.Delete(platform::FileSecretStore::FILE_NAME));
    Start();
    Answer(server.Take("/register/kj/"), R"({"player_id":"P1","player_ss":"s"})");
    // Any path begins with "/", so this says that no other request has arrived.
    EXPECT_FALSE(server.Got("/")) << "Nothing more, and nothing in the name of P0";
    EXPECT_THAT(log.lines, Contains(HasSubstr("P0 has lost its sync salt")).Times(1));
    const Json settings = SavedRecord("local.data", "SettingsData");
    EXPECT_EQ(settings["playerID"], "P1");
    EXPECT_EQ(settings["playerRegistered"], false);
    EXPECT_EQ(settings["playerEmail"], "");
    EXPECT_EQ(settings["playerRegSent"], false);
    EXPECT_EQ(QYSync::saveVersion(), 0);

    Reopen(1);
    const int coins = Core::playerData->coins;
    // The gift is signed with P1's new salt, so granting it shows that the new id and salt work
    // together.
    AnswerGifts({"coins:5"});
    Expect("Orvane has sent you\n5 coins.");
    // Just 5 more: the forged gift's 7 coins are not among them.
    EXPECT_EQ(Core::playerData->coins, coins + 5);
}

TEST_F(OnlineTest, AParkBroughtBackOverAnotherPlayersSaltRegistersAfresh) {
    SaveBuilder().TutorialsDone().Coins(10).Write();
    Start();
    Answer(server.Take("/register/kj/"), R"({"player_id":"P0","player_ss":"r"})");
    Core::settingsData->playerRegistered = true;
    Pause();
    server.Take("/sync/push/kj/P0/");
    Kill();
    // Both save files are copied, but not the file with the salt.
    const std::string copies[] = {files.Read("global.data", DataManager::MAX_FILE_BYTES).bytes,
                                  files.Read("local.data", DataManager::MAX_FILE_BYTES).bytes};

    LoseDataFolder();
    Start();
    Answer(server.Take("/register/kj/"), R"({"player_id":"PB","player_ss":"b"})");
    Kill();
    // The folder now names P0 in its save and holds PB's salt. Signing P0's requests with that
    // salt would fail at the service, so the salt has to be recognised as another player's.
    ASSERT_TRUE(files.Write("global.data", copies[0], DataManager::MAX_FILE_BYTES) &&
                files.Write("local.data", copies[1], DataManager::MAX_FILE_BYTES));

    Start();
    Answer(server.Take("/register/kj/"), R"({"player_id":"P1","player_ss":"s"})");
    EXPECT_FALSE(server.Got("/")) << "Nothing more, and nothing in the name of P0";
    EXPECT_THAT(log.lines, Contains(HasSubstr("P0 has lost its sync salt")).Times(1));
    // Only the identity is given up; the park that was brought back stays.
    EXPECT_EQ(Core::playerData->coins, 10);
    EXPECT_EQ(SavedRecord("local.data", "SettingsData")["playerRegistered"], false);
    Reopen(1);
    AnswerGifts({"coins:5"});
    Expect("Orvane has sent you\n5 coins.");
}

TEST_F(OnlineTest, ASaltStoredAloneIsTheSavedPlayersAndIsStoredAgainWithItsId) {
    StartAs(Identity::Registered);
    for (const char* path : {"/sync/current_version/kj/P1/", "/get_items/kj/P1/"})
        EXPECT_TRUE(IsSigned(server.Take(path))) << path;
    // StartAs wrote the bare "s". The game has stored it again together with the id, and from then
    // on it counts for P1 alone.
    EXPECT_EQ(ParseJson(files.Read(platform::FileSecretStore::FILE_NAME, platform::SecretStore::MAX_BYTES).bytes),
              Json({{"id", "P1"}, {"salt", "s"}}));
    Kill();

    // The file still holds P1's salt, so for a save that names P2 it counts as lost.
    SaveBuilder().TutorialsDone().Edit([] { Core::settingsData->playerID = "P2"; }).Write();
    Start();
    server.Take("/register/kj/");
    EXPECT_FALSE(server.Got("/")) << "Nothing in the name of P2";
    EXPECT_THAT(log.lines, Contains(HasSubstr("P2 has lost its sync salt")).Times(1));
}

TEST_F(OnlineTest, AKeyringThatAnswersLateHoldsBackOnlyWhatNeedsTheSalt) {
    // A salt lets the waiting signed requests go. An empty answer means that the salt is lost, so
    // the game registers anew.
    const std::pair<std::string, std::vector<std::string>> answers[] = {
        {"s", {"/sync/current_version/kj/P1/", "/get_items/kj/P1/"}},
        {"", {"/register/kj/"}},
    };
    for (const auto& [salt, requests] : answers) {
        // Put in place before the start, as the game would otherwise read the salt from the file.
        keyring.emplace();
        StartAs(Identity::Registered);
        EXPECT_FALSE(server.Got("/")) << "Nothing can be signed yet";
        // The id is still known while the keyring is silent; only what has to be signed waits.
        EXPECT_EQ(QYSync::playerID(), "P1");

        keyring->answer = salt;
        Frames(1);
        for (const std::string& path : requests) {
            const Call call = server.Take(path);
            EXPECT_TRUE(salt.empty() || IsSigned(call)) << call.path;
        }
        EXPECT_FALSE(server.Got("/")) << salt;
        // After the empty answer the old id is dropped, and the new one has not come yet.
        EXPECT_EQ(QYSync::playerID(), salt.empty() ? "" : "P1");
        Kill();
    }

    // A park without an id has no salt to wait for, so it registers although this keyring has not
    // answered.
    SaveBuilder().TutorialsDone().Write();
    keyring.emplace();
    Start();
    server.Take("/register/kj/");
}

TEST_F(OnlineTest, AnUploadLeavesWhilePausedAndSparesTheRunningCheck) {
    StartAs(Identity::Registered);
    const Call check = server.Take("/sync/current_version/");
    // The pause sends an upload while the start's check is still open. It is taken here so that
    // the next one can be told from it.
    Reopen(1000);
    server.Take("/sync/push/");
    // The fraction is dropped: 90.9 seconds are sent as 90.
    Clock(90.9);
    Pause();
    // The upload must be exactly the record that the pause left in the key-value store.
    const std::string record = platform::KeyValueStore::Get().GetString("groovavivar");
    EXPECT_THAT(server.Take("/sync/push/kj/P1/").form,
                ElementsAre(Pair("data", record), Pair("p", "Android"), Pair("l", _), Pair("pt", "90")));
    Resume();
    // The check from the start is still unanswered, so coming back begins no second one.
    EXPECT_FALSE(server.Got("/sync/current_version/"));
    AnswerFound(check, 1);
    // Signed with the salt of the check and not of the pull, so a reply recorded for one request
    // cannot serve for another.
    AnswerPull(server.Take("/sync/pull/"), 1, Record("", 0), check.FromEnd(1));
    EXPECT_EQ(QYSync::saveVersion(), 0) << "A pull signed with the check's salt is forged";
}

TEST_F(OnlineTest, OnlyAWholeSaveWithMoreExperienceIsAdopted) {
    const std::string park = OtherPark();
    StartAs(Identity::Registered);
    // Kept to show that the refused saves have not disturbed the second copy on the disk.
    const std::string backup = files.Read("global_alt.data", DataManager::MAX_FILE_BYTES).bytes;
    // No park, an empty one, one cut off after 200 bytes, experience that is not a number, a park
    // with a broken part, and a data version above the game's. Where the experience is readable it
    // is 999 against the player's 100, so it is never the reason for the refusal.
    for (const std::string& record :
         {Record({}, 999), Record("{}", 999), Record(park.substr(0, 200), 999), std::string(R"({"xp":"many"})"),
          Record(R"({"PlayerData":"{}","VivarData":"7"})", 999), Record(park, 999, 9)}) {
        OfferSave(3, record);
        EXPECT_EQ(QYSync::saveVersion(), 0) << record;
    }
    // Comes from the last record: data version 9 needs a newer game than one that knows version 8.
    Expect("Update Required");
    // Equal experience is not more, so the park is refused, but the version is stored as seen. The
    // offer after it carries no data, so its version 2 is not.
    OfferSave(3, Record(park, Core::playerData->xp));
    OfferSave(2, "");
    EXPECT_EQ(QYSync::saveVersion(), 3);
    EXPECT_FALSE(PenOf("horse"));
    EXPECT_EQ(files.Read("global_alt.data", DataManager::MAX_FILE_BYTES).bytes, backup);

    files.shouldFail = [](platform::FileStep, std::string_view name) { return name == "global.data"; };
    OfferSave(4, Record(park, 999, 7));
    EXPECT_EQ(QYSync::saveVersion(), 3) << "The park has not reached the disk";
    files.shouldFail = nullptr;
    // The same save again, now that the disk works. Version 3 was kept until the park had landed,
    // and only then does it become 4.
    OfferSave(4, Record(park, 999, 7));
    EXPECT_EQ(QYSync::saveVersion(), 4);
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "9000");
    // The save was offered with data version 7, and the game's own copy of it is written with 8.
    EXPECT_EQ(CloudSave::FromJson(platform::KeyValueStore::Get().GetString("groovavivar"))->dataVersion, 8);
    // The adopted park was saved by a clock a day ahead; its time is brought back so that it does
    // not lie in the future.
    EXPECT_LE(Core::playerData->ticks, clock.utcTicks());
}

TEST_F(OnlineTest, AnAdoptionEndsATripAndKeepsThePensGround) {
    const std::string park = OtherPark();
    StartAs(Identity::Registered);
    // Remembered by address, so the check below is that the pen keeps this very layout, and not
    // one that looks like it.
    const SceneryLotData* ground = &Core::sceneryData->GetLayoutForPen(PenOf("sheep"), 10, 8);
    Core::sectionManager->ShowSection(SectionType::Explore, PenOf("sheep")->animalData->region, 1);
    Wait(3);
    // Leaves the question about returning open, which the adoption has to close along with the
    // trip.
    Back();
    Expect("Return to vivar?");

    OfferSave(1, Record(park, 999));
    EXPECT_EQ(PenOf("sheep")->count, 2);
    EXPECT_EQ(PenOf("sheep")->sceneryLotData.get(), ground);
    Wait(2);
    EXPECT_EQ(Core::sectionManager->currentSectionType(), SectionType::Vivar);
    EXPECT_FALSE(Sees("Return to vivar?"));
    // The display shows the adopted coins, so it has been refreshed and not only the data.
    Expect("9,000");
}

// A pull is read off the game thread, and judged in a later frame by the park and the player of that frame. Until then
// it is still running, and a quit leaves it to be pulled again.
TEST_F(OnlineTest, APulledSaveIsJudgedOnceItHasBeenRead) {
    const std::string park = OtherPark();
    // The version that must be stored and whether the park must be taken, after something happened
    // between the reply and the frame that judges it.
    const struct {
        std::string_view meanwhile;
        std::function<void()> happen;
        int version;
        bool isAdopted;
    } cases[] = {
        {"nothing", [] {}, 3, true},
        {"the player gains experience", [] { Core::playerData->IncreaseXP(900); }, 3, false},
        {"a pause",
         [&] {
             Reopen(1);
             EXPECT_FALSE(server.Got("/sync/current_version/")) << "No other check starts";
         },
         3, true},
        {"another player is adopted",
         [] {
             // The pulled save was P1's, so for P2 neither the park nor its version counts.
             QYSync::switchRegisteredPlayer({"P2", "t", "a@b"});
         },
         0, false},
        {"a quit",
         [&] {
             // The quit drops the read. As no version was stored, the next start's check finds
             // version 3 new and pulls again.
             Quit();
             Start();
             AnswerFound(server.Take("/sync/current_version/kj/P1/"), 3);
             EXPECT_TRUE(server.Got("/sync/pull/kj/P1/"));
         },
         0, false},
    };
    for (const auto& [meanwhile, happen, version, isAdopted] : cases) {
        StartAs(Identity::Registered);
        AnswerFound(server.Take("/sync/current_version/kj/P1/"), 3);
        // Not AnswerPull, whose two frames would have the save judged already. Here it is still
        // being read when the case's event happens.
        AnswerFound(server.Take("/sync/pull/kj/P1/"), 3, Record(park, 999));
        EXPECT_EQ(QYSync::saveVersion(), 0) << meanwhile;
        EXPECT_FALSE(PenOf("horse")) << meanwhile;
        happen();
        Frames(2);
        EXPECT_EQ(QYSync::saveVersion(), version) << meanwhile;
        EXPECT_EQ(PenOf("horse") != nullptr, isAdopted) << meanwhile;
        EXPECT_EQ(Core::playerData->coins, isAdopted ? 9000 : 500) << meanwhile;
        // Every case starts from an empty data folder, so that no version or park is left over
        // from the one before.
        Kill();
        LoseDataFolder();
    }
}

// The frame that adopts a pulled park hands its files to the writer and waits for no disk. The version is stored in a
// later frame, and only once the park is on the disk: until then the pull runs on, and a quit or a kill leaves the save
// to be pulled again.
TEST_F(OnlineTest, APulledParksVersionIsStoredOnlyOnceTheParkIsOnTheDisk) {
    const std::string park = OtherPark();
    // What becomes of the adopted park's write: it lands, is held for a while, fails at once, or
    // is held and then fails because the game is killed.
    enum class Write { Lands, IsHeld, Fails, IsHeldAndCut };
    // The sign that no version was stored: the next start asks for the save again.
    const auto pulledAgain = [&] {
        Start();
        AnswerFound(server.Take("/sync/current_version/kj/P1/"), 3);
        EXPECT_TRUE(server.Got("/sync/pull/kj/P1/"));
    };
    // The quit tells what its save carries, and the next start takes the version as the park's.
    const auto quitAndNotPulledAgain = [&] {
        Quit();
        Start();
        AnswerFound(server.Take("/sync/current_version/kj/P1/"), 3);
        EXPECT_FALSE(server.Got("/sync/pull/"));
    };
    const struct {
        std::string_view meanwhile;
        Write write;
        std::function<void()> happen;
        int version;
        bool isAdopted;
    } cases[] = {
        {"nothing", Write::Lands, [] {}, 3, true},
        {"the park's write is slow", Write::IsHeld, [] {}, 3, true},
        {"the park's write fails", Write::Fails, [] {}, 0, true},
        {"a second pull is asked for", Write::IsHeld,
         [&] {
             QYSync::getSaveIfNeeded();
             EXPECT_FALSE(server.Got("/sync/current_version/")) << "The pull runs on";
         },
         3, true},
        {"another player is adopted", Write::IsHeld,
         [] {
             QYSync::switchRegisteredPlayer({"P2", "t", "a@b"});
         },
         0, true},
        {"all data is deleted", Write::Lands,
         [] {
             // The deletion takes the adopted park and its version with it, so neither may come
             // back when the waiting write is reported as landed.
             ASSERT_TRUE(DataReset::DeleteAll());
             Core::ReloadAndRefresh();
         },
         0, false},
        {"a quit before the next frame", Write::Lands, quitAndNotPulledAgain, 3, true},
        {"the park's write fails, the pause's too, and the quit's lands", Write::Fails,
         [&] {
             // Arms the gate once more, so that the pause's write fails after the adoption's did.
             // The write of the quit is then the first to land, and it brings the version with it.
             gate.Hold(true);
             gate.Release();
             quitAndNotPulledAgain();
         },
         3, true},
        {"a kill before the park lands", Write::IsHeldAndCut,
         [&] {
             // The writer is still held at the sync when the game goes, and its release lets that
             // write fail, so the disk keeps the old park and the save has to be pulled again.
             Kill();
             gate.Release();
             pulledAgain();
         },
         0, false},
    };
    for (const auto& [meanwhile, write, happen, version, isAdopted] : cases) {
        StartAs(Identity::Registered);
        AnswerFound(server.Take("/sync/current_version/kj/P1/"), 3);
        AnswerFound(server.Take("/sync/pull/kj/P1/"), 3, Record(park, 999));
        // Hold's argument is whether the write fails: false for IsHeld, true for Fails and
        // IsHeldAndCut. Fails is released at once, so that write fails without waiting.
        if (write != Write::Lands)
            gate.Hold(write != Write::IsHeld);
        if (write == Write::Fails)
            gate.Release();
        // Set only now, so that the writes of the start neither wait at the gate nor use up its
        // failure.
        files.shouldFail = gate.Hook();
        // This one frame adopts the park. A sync on the game thread would mean that the frame
        // waits for the disk.
        EXPECT_EQ(gate.GameThreadSyncsIn([&] { Frames(1); }), 0) << meanwhile;
        EXPECT_TRUE(PenOf("horse")) << meanwhile;
        EXPECT_EQ(QYSync::saveVersion(), 0) << meanwhile;
        happen();
        // Lets the cases that are still held go on; where nothing is held it changes nothing.
        gate.Release();
        Frames(1);
        EXPECT_EQ(QYSync::saveVersion(), version) << meanwhile;
        EXPECT_EQ(PenOf("horse") != nullptr, isAdopted) << meanwhile;
        Kill();
        files.shouldFail = nullptr;
        LoseDataFolder();
    }
}

// A pulled save that the park in memory is ahead of has its version stored only once that park is on the disk: after
// an adoption whose write failed, it is the pulled park, and the disk holds the old one. It is the pulling player's.
TEST_F(OnlineTest, APulledSaveThatIsBehindHasItsVersionStoredOnceTheParkKeptIsOnTheDisk) {
    const std::string park = OtherPark();
    // Fails each step on the park's file, and leaves the other files alone.
    const auto failingPark = [](platform::FileStep, std::string_view name) { return name == "global.data"; };
    // The version expected right after the second offer, and the one expected once a later save
    // has landed. After a failed adoption these are 0 and 5: version 5 waits until the disk holds
    // the park in memory. With another player they are 4 and 0, as the waiting version 5 was P1's
    // and must not become P2's.
    const struct {
        std::string_view meanwhile;
        bool hasAdoptionFailed;
        bool hasLaterSaveFailed;
        bool isAnotherPlayer;
        int keptVersion;
        int landedVersion;
    } cases[] = {
        {"the adoption's write lands", false, false, false, 5, 5},
        {"the adoption's write fails", true, false, false, 0, 5},
        {"a save after the adoption fails, and another player is adopted", false, true, true, 4, 0},
    };
    for (const auto& [meanwhile, hasAdoptionFailed, hasLaterSaveFailed, isAnotherPlayer, keptVersion, landedVersion] :
         cases) {
        StartAs(Identity::Registered);
        if (hasAdoptionFailed)
            files.shouldFail = failingPark;
        OfferSave(4, Record(park, 999));
        files.shouldFail = nullptr;
        EXPECT_EQ(QYSync::saveVersion(), hasAdoptionFailed ? 0 : 4) << meanwhile;
        ASSERT_EQ(Core::playerData->coins, 9000) << meanwhile;
        if (hasLaterSaveFailed) {
            // A save that the disk holds already would not be written, nor fail.
            Core::playerData->glim++;
            files.shouldFail = failingPark;
            Core::SaveAllData();
            // The write has to fail before the hook is removed, or it might still land.
            files.WaitForWrites();
            files.shouldFail = nullptr;
        }

        // Has the experience of the park in memory and so not more: the park is kept, and only the
        // version is at stake.
        OfferSave(5, Record(park, Core::playerData->xp));
        EXPECT_EQ(QYSync::saveVersion(), keptVersion) << meanwhile;
        EXPECT_EQ(Core::playerData->coins, 9000) << meanwhile;
        if (isAnotherPlayer)
            QYSync::switchRegisteredPlayer({"P2", "t", "a@b"});
        // The first save that can land after the failures, and so the one that may release a
        // waiting version.
        Core::SaveAllData();
        Frames(1);
        EXPECT_EQ(QYSync::saveVersion(), landedVersion) << meanwhile << ": once a later save has landed";
        EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "9000") << meanwhile;
        Kill();
        LoseDataFolder();
    }
}

TEST_F(OnlineTest, GrantsEachKindOfGift) {
    // Each text with the gift that it is announced as. An unknown toy or hat, or a count below
    // one, falls back to a small gift: "hat:WitchHat:-4" gives one Baseball Cap, "glim:-3" one
    // glim and "spacecoins:-1" ten space coins.
    const std::pair<std::string, std::string> gifts[] = {
        {"coins:2147483647", "2147483647 coins"}, {"glim:-3", "1 glim"},
        {"spacecoins:-1", "10 space coins"},      {"animal:sheep:30", "30 Sheep"},
        {"animal:horse:30", "30 Horses"},         {"toy:Nothing:5", "1 Basketball"},
        {"hat:WitchHat:3", "3 Witch Hats"},       {"hat:Nothing:2", "1 Baseball Caps"},
        {"hat:WitchHat:-4", "1 Baseball Cap"},    {"time:1", "1 time rewind"},
    };
    // Two texts that grant nothing. They take the ids 0 and 1, which is why the acknowledgements
    // below are counted from 2.
    std::vector<std::string> texts{"time:0", "coins:x"};
    for (const auto& gift : gifts)
        texts.push_back(gift.first);
    StartAs(Identity::Anonymous, [] { Core::settingsData->toddlerModeOn = true; });
    AnswerGifts(texts);
    // The acknowledgements leave in the frame after, once the save that holds the gifts has landed.
    Frames(1);

    // The 500 coins of the start and the gift would overflow an int, so the sum stops at its
    // maximum.
    EXPECT_EQ(Core::playerData->coins, INT_MAX);
    // 20 sheep and 30 more are 50, of which a pen holds 25, so 25 are freed. The horses had no
    // pen: theirs is filled with 25 of the 30, and none counts as freed.
    EXPECT_EQ(PenOf("sheep")->animalData->GetFreedCount(), 25);
    EXPECT_EQ(PenOf("horse")->count, 25);
    EXPECT_EQ(PenOf("horse")->animalData->GetFreedCount(), 0);
    EXPECT_EQ(Core::playerData->toySet.GetTotalCount(), 1);
    EXPECT_EQ(Core::playerData->hatSet.GetString(), "23;b2");
    EXPECT_EQ(Core::statsData->numTimeRewinds, 1);
    for (int id = 2; const auto& [text, announced] : gifts) {
        server.Take(fmt::format("/receive_item/kj/P1/{}/", id++));
        Expect("Orvane has sent you\n" + announced + ".");
        Core::popupManager->CloseCurrentPopup();
    }

    // 590 seconds after the poll is too soon; 10 more make the ten minutes after which the game
    // polls again.
    Reopen(590);
    EXPECT_FALSE(server.Got("/get_items/"));
    Reopen(10);
    // Correctly signed, but from another sender than the earlier gifts, and it is not
    // acknowledged.
    AnswerGifts({"glim:5"}, {.sender = "2"});
    EXPECT_FALSE(server.Got("/receive_item/"));
}

// A gift is acknowledged only once a save that holds it has landed, so that a game killed before gets it again. Until
// then a poll that brings it back grants it no second time, and a park that takes the place of the one it was granted
// to takes it away, so that it is granted again. The park keeps its id until the service has taken the acknowledgement:
// a gift delivered again after that was lost or refused, also to a later start, is acknowledged again and not granted.
TEST_F(OnlineTest, AGiftIsAcknowledgedOnceASaveThatHoldsItHasLanded) {
    const std::string park = OtherPark();
    // A save that fails does so at once; one that is held and cut waits at the gate until the game
    // has been killed.
    enum class Save { Lands, Fails, IsHeldAndCut };
    const auto pollAgain = [&] {
        // Just over the ten minutes between polls, so that the game asks again and gets the same
        // gift.
        Clock(601);
        Core::giftClient->CheckForGiftIfNeeded();
        AnswerGifts({"coins:500"});
    };
    // The acknowledgement leaves in the next frame, and taking it must leave no second one behind.
    const auto acknowledged = [&] {
        Frames(1);
        server.Take("/receive_item/kj/P1/0/");
        EXPECT_FALSE(server.Got("/receive_item/")) << "Once";
    };
    const auto savedCoins = [&] {
        Core::SaveAllData();
        files.WaitForWrites();
        return SavedRecord("global.data", "PlayerData")["coins"];
    };
    const auto holdsGift = [](std::string_view id) { return Core::playerData->receivedGifts.Holds(id); };
    // Answers the start's check with nothing to find, so no pull is running when the case goes on.
    const auto startAgain = [&] {
        Kill();
        Start();
        Answer(server.Take("/sync/current_version/kj/P1/"), "{}");
    };
    /// The next start's poll brings the gift again, which is acknowledged and not granted again.
    const auto grantedOnceAfterAStart = [&] {
        startAgain();
        AnswerGifts({"coins:500"});
        EXPECT_EQ(Core::playerData->coins, 1000) << "Granted once";
        acknowledged();
    };
    const auto forgottenAfter = [&](std::string_view answer) {
        // The answer is captured by value, because it is a parameter that is gone by the time the
        // case runs; the rest are variables of the test, which last.
        return [&, answer] {
            Frames(1);
            // The saved park names the gift until the service has answered, so that a later start
            // would still know it.
            EXPECT_EQ(SavedRecord("global.data", "PlayerData")["receivedGifts"], "0");
            Answer(server.Take("/receive_item/kj/P1/0/"), answer);
            Core::SaveAllData();
            files.WaitForWrites();
            EXPECT_TRUE(SavedRecord("global.data", "PlayerData")["receivedGifts"].is_null()) << answer << ": forgotten";
        };
    };
    const struct {
        std::string_view meanwhile;
        Save save;
        std::function<void()> happen;
        const char* coinsOnDisk;
    } cases[] = {
        {"nothing", Save::Lands, acknowledged, "1000"},
        {"a pause before the next frame", Save::Lands,
         [&] {
             // No frame runs in between: the pause itself sees to it that the save has landed and
             // sends the acknowledgement.
             Pause();
             server.Take("/receive_item/kj/P1/0/");
         },
         "1000"},
        {"the save fails, and the pause's save lands, which the pause waits for", Save::Fails,
         [&] {
             // Lets the first save use up the failure before the gate is armed again, this time
             // for a write that is slow but lands. The acknowledgement after the pause then shows
             // that the pause waited for it.
             files.WaitForWrites();
             gate.Hold(false);
             gate.ReleaseOnceTheGameWaits();
             Pause();
             server.Take("/receive_item/kj/P1/0/");
         },
         "1000"},
        {"the save fails, and a later one lands", Save::Fails,
         [&] {
             // A frame in which an acknowledgement would have left, had the failed save counted.
             Frames(1);
             EXPECT_FALSE(server.Got("/receive_item/"));
             Core::SaveAllData();
             acknowledged();
         },
         "1000"},
        {"the save fails, and a poll brings the gift back", Save::Fails,
         [&] {
             pollAgain();
             // 500 and the gift's 500; a second grant would make 1500.
             EXPECT_EQ(Core::playerData->coins, 1000);
             Core::popupManager->CloseCurrentPopup();
             Wait(1);
             EXPECT_FALSE(Sees("Orvane has sent you\n500 coins.")) << "No second alert";
             acknowledged();
         },
         "1000"},
        {"the save fails, and a pulled park is adopted", Save::Fails,
         [&] {
             OfferSave(1, Record(park, 999));
             EXPECT_FALSE(server.Got("/receive_item/"));
             pollAgain();
             // The pulled park never had the gift: its 9000 coins and the 500 make 9500. Had the
             // old park's record of the gift been kept, the player would have lost it.
             EXPECT_EQ(Core::playerData->coins, 9500) << "Granted again";
             acknowledged();
         },
         "9500"},
        {"the save fails, and another player is adopted", Save::Fails,
         [&] {
             // The gift was granted to P1's park and cannot be acknowledged in P2's name, while P1
             // is no longer the player who signs.
             QYSync::switchRegisteredPlayer({"P2", "t", "a@b"});
             Frames(1);
             EXPECT_FALSE(server.Got("/receive_item/")) << "Neither as the one nor as the other";
         },
         "1000"},
        {"the save fails, and all data is deleted", Save::Fails,
         [&] {
             // The gift went with the park that held it, so no later save may cause its
             // acknowledgement.
             ASSERT_TRUE(DataReset::DeleteAll());
             Core::ReloadAndRefresh();
             Core::SaveAllData();
             Frames(1);
             EXPECT_FALSE(server.Got("/receive_item/"));
         },
         "0"},
        {"a kill before the save lands", Save::IsHeldAndCut,
         [&] {
             // The save fails when the gate lets it go, so the disk still holds the 500 coins from
             // before. The gift is delivered again and must now be granted.
             Kill();
             gate.Release();
             Start();
             Answer(server.Take("/sync/current_version/kj/P1/"), "{}");
             AnswerGifts({"coins:500"});
             EXPECT_EQ(Core::playerData->coins, 1000) << "Granted once";
             acknowledged();
         },
         "1000"},
        {"the acknowledgement is taken", Save::Lands, forgottenAfter(R"({"success":"Received","id":"0"})"), "1000"},
        {"the service knows the gift no more", Save::Lands, forgottenAfter(R"({"error":"UnknownItem"})"), "1000"},
        {"answers that do not say that the service took the gift", Save::Lands,
         [&] {
             // An empty reply, one cut short, a refusal, a success that is false or empty, a
             // missing id or success, another gift's id, and an id that is a number and not a
             // text. After each the park must still remember the gift.
             for (const std::string_view answer : {
                      "",
                      R"({"success":"Received","id":"0")",
                      R"({"error":"BadSignature"})",
                      R"({"success":false,"id":"0"})",
                      R"({"success":"","id":"0"})",
                      R"({"success":"Received"})",
                      R"({"id":"0"})",
                      R"({"success":"Received","id":"1"})",
                      R"({"success":"Received","id":0})",
                  }) {
                 Frames(1);
                 Answer(server.Take("/receive_item/kj/P1/0/"), answer);
                 EXPECT_TRUE(holdsGift("0")) << answer;
                 // The service, not having taken the acknowledgement, delivers the gift again.
                 // That calls for another acknowledgement, which the next round of the loop takes.
                 pollAgain();
                 EXPECT_EQ(Core::playerData->coins, 1000) << answer << ": acknowledged again, and not granted again";
             }
             acknowledged();
         },
         "1000"},
        {"a poll lists the gift no more while its acknowledgement is on its way", Save::Lands,
         [&] {
             Frames(1);
             const Call acknowledgement = server.Take("/receive_item/kj/P1/0/");
             Clock(601);
             Core::giftClient->CheckForGiftIfNeeded();
             // A signed gift with the id 1 and none with the id 0. Elsewhere that lets the game
             // forget gift 0, but not while an acknowledgement of it is still unanswered.
             AnswerGifts({"glim:1"}, {.firstID = 1});
             EXPECT_TRUE(holdsGift("0"));
             Answer(acknowledgement, R"({"success":"Received","id":"0"})");
             EXPECT_FALSE(holdsGift("0"));
         },
         "1000"},
        {"a kill before the answer, and the service delivers the gift no more", Save::Lands,
         [&] {
             Frames(1);
             server.Take("/receive_item/kj/P1/0/");
             files.WaitForWrites();
             startAgain();
             // Only the forged gift is in this reply, so nothing in it shows that it lists what
             // the service really holds.
             AnswerGifts({});
             EXPECT_TRUE(holdsGift("0")) << "A reply of no signed gift proves nothing";
             const auto pollFor = [&](const Inbox& inbox) {
                 Clock(601);
                 Core::giftClient->CheckForGiftIfNeeded();
                 AnswerGifts({"glim:1"}, inbox);
             };
             // A signed gift vouches for the reply, but the id 0 is still listed by the forged
             // one, and being listed is enough to be kept.
             pollFor({.firstID = 1, .forgedID = "0"});
             EXPECT_TRUE(holdsGift("0")) << "Listed, though its own signature fails";
             // Now the reply holds a signed gift and does not list the id 0 at all, so the service
             // has done with it.
             pollFor({.firstID = 1});
             EXPECT_FALSE(holdsGift("0")) << "Forgotten";
             EXPECT_TRUE(holdsGift("1"));
             Core::SaveAllData();
             files.WaitForWrites();
             EXPECT_EQ(SavedRecord("global.data", "PlayerData")["receivedGifts"], "1");
         },
         "1000"},
        {"the acknowledgement is lost", Save::Lands,
         [&] {
             Frames(1);
             // The connection closes without an answer, so the game cannot know whether the
             // service took the acknowledgement.
             server.Take("/receive_item/kj/P1/0/").HangUp();
             Frames(1);
             pollAgain();
             EXPECT_EQ(Core::playerData->coins, 1000) << "Acknowledged again, and not granted again";
             acknowledged();
         },
         "1000"},
        {"the acknowledgement is refused, and the game starts again", Save::Lands,
         [&] {
             Frames(1);
             Answer(server.Take("/receive_item/kj/P1/0/"), R"({"error":"BadSignature"})");
             grantedOnceAfterAStart();
         },
         "1000"},
        {"a kill before the acknowledgement leaves", Save::Lands,
         [&] {
             // The save with the gift has landed, but the game is killed before the frame that
             // would send the acknowledgement.
             files.WaitForWrites();
             grantedOnceAfterAStart();
         },
         "1000"},
    };
    for (const auto& [meanwhile, save, happen, coinsOnDisk] : cases) {
        StartAs(Identity::Registered);
        // The start's check finds nothing, so that the player can be offered a park.
        Answer(server.Take("/sync/current_version/kj/P1/"), "{}");
        // Both kinds are told to fail. For Fails the gate opens at once; otherwise the save stays
        // held until the case releases it after its kill.
        if (save != Save::Lands) {
            gate.Hold(true);
            if (save == Save::Fails)
                gate.Release();
            files.shouldFail = gate.Hook();
        }
        AnswerGifts({"coins:500"});
        // The start's 500 and the gift's 500, already in memory although the save may still be on
        // its way.
        EXPECT_EQ(Core::playerData->coins, 1000) << meanwhile;
        EXPECT_FALSE(server.Got("/receive_item/")) << meanwhile << ": not in the frame that saves";
        happen();
        // Read from the disk after one more save, so it tells what the park has come to in the
        // end.
        EXPECT_EQ(savedCoins(), coinsOnDisk) << meanwhile;
        Kill();
        files.shouldFail = nullptr;
        LoseDataFolder();
    }
}

// Each kind's reply, one byte over its limit, changes nothing; the same reply grown to the limit is taken. The pulled
// save is a park of full pens.
TEST_F(OnlineTest, AReplyOverItsKindsLimitFailsAndOneAtItWorks) {
    // One kind of request: `ask` makes the game send it, `reply` builds a correct answer to that
    // very call, and `isHandled` tells whether the answer has taken effect.
    struct Kind {
        std::string_view path;
        std::size_t limit;
        std::function<void()> ask;
        std::function<Json(const Call&)> reply;
        std::function<bool()> isHandled;
    };
    // Signed like AnswerFound's reply, but returned as JSON so that it can still be padded. The
    // signature does not cover the padding.
    const auto found = [](const Call& call, int version, const std::string& data = "") {
        const std::string hash = Sign("P1" + call.FromEnd(1) + std::to_string(version) + data);
        return Json{{"success", "Found"}, {"id", version}, {"data", data}, {"h", hash}};
    };
    // The pens are filled to the maximum and given hats and decorations, so that the save is a
    // large one. It is read before StartAs writes another over it.
    SaveBuilder()
        .TutorialsDone()
        .Pens(84, Config::MAX_ANIMALS_PER_PEN)
        .EditPen([](PenData& pen) {
            pen.hatSet.ParseString("S12;c13");
            pen.decorSet.ParseString("S;T;u;F");
        })
        .Write();
    const std::string fullPark = Record(files.Read("global.data", DataManager::MAX_FILE_BYTES).bytes, 999);
    const Kind kinds[] = {
        {"/news/kj_news_.json?t=", ReplyBytes::NEWS, [] { Core::news->CheckForNews(); },
         [](const Call&) {
             return Json{{"Android", {{{"v", 5}, {"minDataVer", 8}, {"msg", "News"}}}}};
         },
         [&] {
             Wait(1);
             return SeesSprite("UI/Cards/Card_Info");
         }},
        {"/store/android/kj_store_8.json?t=", ReplyBytes::STORE, [] { Core::storeFeed->CheckForStore(); },
         [](const Call&) { return ParseJson(R"({"sp":{"c":7},"p":{},"b":[],"c":[],"sc":[]})"); },
         [] { return Core::storeData->starter_coins == 7; }},
        {"/get_items/kj/P1/", SyncRoutes::GetItems.replyBytes,
         [&] {
             Clock(601);
             Core::giftClient->CheckForGiftIfNeeded();
         },
         [](const Call& call) {
             const std::string gift = "0P11Surprisetime:1";
             return Json{{"success", "Found"},
                         {"gifts",
                          {{{"gift_id", "0"},
                            {"gift_to", "P1"},
                            {"gift_from", "1"},
                            {"gift_type", "Surprise"},
                            {"gift_str", "time:1"},
                            {"h", Sign(gift + call.FromEnd(1))}}}}};
         },
         [] { return Core::statsData->numTimeRewinds == 1; }},
        // The check of the version asks for the pull, which adopts the full park.
        {"/sync/pull/kj/P1/", SyncRoutes::Pull.replyBytes,
         [&] {
             QYSync::getSaveIfNeeded();
             AnswerFound(server.Take("/sync/current_version/kj/P1/"), 3);
         },
         [&](const Call& call) { return found(call, 3, fullPark); },
         [&] {
             // The save is read in the background, judged in one frame, and its version stored in
             // the next.
             Frames(2);
             return QYSync::saveVersion() == 3 && Core::vivarData->penDatas.size() == 84;
         }},
        {"/sync/current_version/kj/P1/", SyncRoutes::CurrentVersion.replyBytes, [] { QYSync::getSaveIfNeeded(); },
         [&](const Call& call) { return found(call, 4); }, [&] { return server.Got("/sync/pull/"); }},
    };
    // The content comes from the same server, so that the news and the store are asked for too.
    machine.settings.online = {.syncUrl = server.url, .secret = SECRET, .contentUrl = server.url};
    StartAs(Identity::Registered);
    // What the start asked for fails, so that each kind is asked anew.
    for (const std::string_view path : {"/sync/current_version/", "/get_items/", "/news/", "/store/"})
        Answer(server.Take(path), "{}");
    for (const Kind& kind : kinds) {
        // The reply that is too long comes first. After the good one the effect would be there
        // already, and a refusal could not be seen.
        for (const std::size_t extra : {1, 0}) {
            kind.ask();
            const Call call = server.Take(kind.path);
            // A member that no reader looks at makes up the length.
            Json reply = kind.reply(call);
            reply["pad"] = "";
            const std::size_t length = ToJsonText(reply).size();
            // The sizes are unsigned, so a reply that is over the limit before padding would make
            // the subtraction below wrap around.
            ASSERT_LE(length, kind.limit) << kind.path;
            // An "x" takes one byte in the text, so the length comes out exactly: with a limit of
            // 1000, a bare length of 200 and 1 extra, the padding is 801 and the reply 1001.
            reply["pad"] = std::string(kind.limit + extra - length, 'x');
            Answer(call, ToJsonText(reply));
            EXPECT_EQ(kind.isHandled(), extra == 0) << kind.path << " with a reply of its limit and " << extra;
        }
    }
}

TEST_F(OnlineTest, RepliesWaitForATimeRewind) {
    SaveBuilder().TutorialsDone().Pens(84, 25).Edit([] { Core::settingsData->playerID = "P1"; }).Write();
    platform::WriteSecretFile(files, "s");
    Start();
    Core::PrepTimeRewind();
    // The reply arrives while the rewind is being prepared and is held back, so nothing is granted
    // and nothing acknowledged yet.
    AnswerGifts({"animal:horse:2"});
    EXPECT_FALSE(server.Got("/receive_item/"));
    ASSERT_TRUE(WaitUntil([] { return Core::statsData->numTimeRewinds == 1; }, 11));
    Frames(1);
    server.Take("/receive_item/");
    // The pen holds the 2 horses of the gift and not the 25 from before, so the gift went to the
    // park that the rewind left.
    EXPECT_EQ(PenOf("horse")->count, 2);
}

TEST_F(OnlineTest, NewsComeUntilTheirCardIsTapped) {
    machine.settings.online = {.contentUrl = server.url};
    // Offers three news items: an older one, one that needs data version 9, and the one under
    // test. Only the last may be shown. The doubled braces are fmt's way to write a single one.
    const auto publish = [&](int version, std::string_view link) {
        Answer(server.Take("/news/kj_news_.json?t="), fmt::format(R"({{"Android":[{{"v":5,"minDataVer":8}},
            {{"v":7,"minDataVer":9}},{{"v":{0},"minDataVer":8,"msg":"News {0}","yes":"Go","link":"{1}"}}]}})",
                                                                  version, link));
        Wait(1);
    };
    // Opens the card, follows its link and returns the addresses that the game asked the platform
    // to open.
    const auto read = [&](int version, std::string_view link) {
        publish(version, link);
        TapSprite("UI/Cards/Card_Info");
        Back();
        Wait(1);
        Expect(fmt::format("News {}", version));
        Press("Go");
        Restart();
        return Reported("url", "url");
    };
    StartAs(Identity::Anonymous);
    EXPECT_THAT(read(6, "https://news.example/6"), ElementsAre("https://news.example/6"));
    // The same version again, after its card was tapped, brings no card.
    publish(6, "");
    EXPECT_FALSE(SeesSprite("UI/Cards/Card_Info"));
    Restart();
    // A newer version, so the card does come, but its link leads to a local file and is not
    // opened.
    EXPECT_THAT(read(8, "file:///etc/passwd"), IsEmpty());
}

TEST_F(OnlineTest, TheStoreIsCheckedEveryTenMinutesOutsideProtectedMode) {
    machine.settings.online = {.contentUrl = server.url};
    StartAs(Identity::Anonymous);
    Answer(server.Take("/store/android/kj_store_8.json?t="), R"({"sp":{"c":7},"p":{},"b":[],"c":[],"sc":[]})");
    EXPECT_EQ(Core::storeData->starter_coins, 7);
    // 500 seconds are too few; with the 140 after them 640 have passed, more than the ten minutes.
    Reopen(500);
    EXPECT_FALSE(server.Got("/store/"));
    Reopen(140);
    server.Take("/store/");
    // However long the absence, protected mode keeps the game from asking.
    Core::settingsData->toddlerModeOn = true;
    Reopen(1000);
    EXPECT_FALSE(server.Got("/store/"));
}

TEST_F(OnlineTest, OnlyASaveThatIsLostIsReported) {
    machine.settings.online = {.reportUrl = server.url};
    // The main file exists but is empty and there is no second copy, so there is nothing to load
    // the park from.
    ASSERT_TRUE(files.Write("global.data", "", DataManager::MAX_FILE_BYTES));
    Start();
    EXPECT_THAT(server.Take("/scripts/kj1_corruptsave.php").form,
                ElementsAre(Pair("mainExists", "1"), Pair("altExists", "0"),
                            Pair("mainError", "MAIN FILE EXISTS BUT EMPTY"), Pair("altError", ""), Pair("version", _)));
    // Saves the new park, which also leaves its copy in the cloud-save record.
    Pause();
    Kill();
    // The main file is broken again, but this time the park can be had from that copy, so nothing
    // is lost and nothing is reported.
    ASSERT_TRUE(files.Write("global.data", "{", DataManager::MAX_FILE_BYTES));
    Start();
    EXPECT_FALSE(server.Got("/scripts/")) << "The cloud-save copy has loaded";
}

} // namespace
