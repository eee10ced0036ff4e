#include "game/app/Core.h"
#include "game/core/records/StoreData.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/DataReset.h"
#include "game/services/sync/CloudManager.h"
#include "tests/support/OddFiles.h"
#include "tests/support/SavedRecord.h"
#include "tests/support/StateTest.h"

#include <deque>
#include <fstream>
#include <map>

using platform::FileStep;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The platform services of a start on a folder whose calls fail as `shouldFail` says, from before the store and the
/// secret read their files.
struct TroubledHost {
    TroubledHost(const std::filesystem::path& folder, std::function<bool(FileStep, std::string_view)> shouldFail,
                 int failWith)
        : files(folder) {
        files.shouldWaitForDisk = false;
        // Errors that keep coming are tried again at once, rather than for a second.
        files.firstPassingPause = std::chrono::milliseconds(0);
        files.shouldFail = std::move(shouldFail);
        files.failWith = failWith;
        keyValueStore.emplace(files);
        secretStore.emplace(files);
    }

    platform::Files files;
    std::optional<platform::KeyValueStore> keyValueStore;
    platform::SteppedClock clock{platform::SteppedClock::DEFAULT_START};
    std::optional<platform::FileSecretStore> secretStore;
    platform::LoggedReminders reminders;
};

class SaveFilesTest : public StateTest {
protected:
    /// Above the bound of any file of the folder.
    static constexpr std::size_t ANY_BYTES = platform::KeyValueStore::MAX_FILE_BYTES;

    std::string Read(std::string_view name) { return files.Read(name, ANY_BYTES).bytes; }
    void Write(std::string_view name, std::string_view bytes) { ASSERT_TRUE(files.Write(name, bytes, ANY_BYTES)); }

    /// Loads as a start of the game does, with the online side that keeps the cloud-save copy.
    void LoadWithCloudCopy() {
        online.Clear();
        Load([this] { online.Add(Core::cloudManager); });
    }

    /// Saves as a pause does: up to the disk.
    void SaveEverything() {
        state->Save();
        FlushAndSettle();
    }

    /// What a pause does after the save.
    static void FlushAndSettle() {
        for (platform::BackgroundWork* work : platform::BackgroundWork::all())
            work->Flush();
        for (platform::BackgroundWork* work : platform::BackgroundWork::all())
            work->Settle();
    }

    /// Ends the game, once all is on the disk, and gives what each file of the folder holds.
    std::map<std::string, std::string> StopAndTakeFiles() {
        Stop();
        files.WaitForWrites();
        std::map<std::string, std::string> taken;
        for (const auto& entry : std::filesystem::directory_iterator(files.folder()))
            taken[entry.path().filename()] = Read(entry.path().filename().string());
        return taken;
    }

    /// Puts those files back in place of all in the folder, with odd ones under `names`. A file of mode 0000 holds
    /// what was there.
    void PutBack(std::map<std::string, std::string> taken, const std::vector<std::string>& names, Odd odd) {
        for (const auto& entry : std::filesystem::directory_iterator(files.folder()))
            std::filesystem::remove_all(entry.path());
        for (const auto& [name, text] : taken)
            Write(name, text);
        for (const std::string& name : names)
            MakeOdd(files.PathOf(name), odd, taken[name]);
    }

    /// The names of the files that hold a text.
    std::vector<std::string> FilesWith(std::string_view text) { return FilesWith(text, files); }
    static std::vector<std::string> FilesWith(std::string_view text, const platform::Files& in) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(in.folder())) {
            if (const std::string name = entry.path().filename();
                in.Read(name, ANY_BYTES).bytes.find(text) != std::string::npos)
                names.push_back(name);
        }
        return names;
    }

    /// A park that leaves its marks in every record and in the store, running on files that all hold it: both saves,
    /// their backups, the cloud-save copy, copies set aside and what killed writes left.
    void StartOldPark() {
        files.WaitForWrites();
        keyValueStore.DeleteAll();
        for (const auto& entry : std::filesystem::directory_iterator(files.folder()))
            std::filesystem::remove(entry.path());
        SaveBuilder()
            .Coins(7)
            .Pen("horse")
            .ProtectedMode()
            .Edit([] {
                Core::settingsData->playerEmail = OLD_EMAIL;
                Core::settingsData->playerID = "P-old";
            })
            .Write();
        LoadWithCloudCopy();
        Core::settingsData->SetPlayerSalt("old-salt");
        keyValueStore.SetInt("TipIndex", 5);
        SaveEverything();
        for (const char* name : {"global.data", "global_alt.data", "local.data", "preferences.json"}) {
            const std::string text = Read(name);
            Write(fmt::format("{}.k1ll3dWr.tmp", name), text);
            Write(fmt::format("{}.damaged.2", name), text);
        }
    }

    enum class Park { Old, New, Mixed };

    /// Starts the game on a folder, and tells whether it found the whole old park, or a new one and, if the start can
    /// delete, no file that holds anything of the old.
    static Park Found(const std::filesystem::path& folder, bool canDelete = true) {
        Park park = Park::Mixed;
        {
            StateHost host(folder);
            if (!canDelete)
                host.files.shouldFail = [](platform::FileStep step, auto) {
                    return step == platform::FileStep::Remove;
                };
            const GameState found;
            const bool marks[] = {Core::playerData->coins == 7, PenOf("horse") != nullptr,
                                  Core::settingsData->toddlerModeOn, Core::settingsData->playerEmail == OLD_EMAIL,
                                  host.keyValueStore.GetInt("TipIndex") == 5};
            const bool isLeftAnywhere = !FilesWith("pen-horse", host.files).empty() ||
                                        !FilesWith(OLD_EMAIL, host.files).empty() || !host.secretStore.secret().empty();
            if (std::ranges::all_of(marks, std::identity()))
                park = Park::Old;
            else if (std::ranges::none_of(marks, std::identity()) && (!isLeftAnywhere || !canDelete))
                park = Park::New;
        }
        Object::Collect();
        return park;
    }

    /// Starts the game on a folder, where the new park earns coins and a player id with its salt. Its saves reach the
    /// disk, and the game is killed before the store is written. Tells whether the next start has all of that.
    static bool KeepsProgress(const std::filesystem::path& folder) {
        bool isKept = false;
        {
            StateHost host(folder);
            GameState played;
            Core::playerData->coins = 4321;
            Core::settingsData->playerID = "P-new";
            Core::settingsData->SetPlayerSalt("new-salt");
            played.Save();
            host.files.WaitForWrites();
        }
        Object::Collect();
        {
            StateHost host(folder);
            const GameState next;
            isKept = Core::playerData->coins == 4321 && Core::settingsData->playerSalt() == "new-salt";
        }
        Object::Collect();
        return isKept;
    }

    static constexpr std::string_view OLD_EMAIL = "old.park@example.org";

    /// A park of 777 glim in global.data, whose backup holds less, with the player P1 and its salt, a value of its own
    /// in the store and the cloud-save copy there. Gives what each file holds.
    std::map<std::string, std::string> SaveAParkAheadOfItsBackup() {
        SaveBuilder().Coins(7).ProtectedMode().Write();
        LoadWithCloudCopy();
        Core::settingsData->playerID = "P1";
        Core::settingsData->SetPlayerSalt("old-salt");
        keyValueStore.SetInt("TipIndex", 5);
        SaveEverything();
        Core::playerData->glim = 777;
        SaveEverything();
        return StopAndTakeFiles();
    }

    /// Puts those files back in place of all in the folder; with `linked`, global.data as a link to a file of that
    /// name in another folder.
    void PutBack(const std::map<std::string, std::string>& taken, const std::filesystem::path* linked = nullptr) {
        for (const auto& entry : std::filesystem::directory_iterator(files.folder()))
            std::filesystem::remove_all(entry.path());
        for (const auto& [name, text] : taken) {
            Write(name, text);
            // As the game writes them.
            if (name == "player.secret" || name == "preferences.json")
                std::filesystem::permissions(files.PathOf(name),
                                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
        if (linked) {
            std::filesystem::rename(files.PathOf("global.data"), *linked / "global.data");
            std::filesystem::create_symlink(*linked / "global.data", files.PathOf("global.data"));
        }
    }

    /// A start on the folder, with its calls failing as `shouldFail` says: the park, the store and the player that it
    /// has, and what it set aside.
    std::string StartWith(std::function<bool(FileStep, std::string_view)> shouldFail, int failWith = EIO) {
        std::string said;
        try {
            TroubledHost host(files.folder(), std::move(shouldFail), failWith);
            const GameState found;
            host.files.shouldFail = nullptr;
            const SettingsData& settings = *Core::settingsData;
            const std::string salt = settings.playerSalt();
            std::vector<std::string> aside;
            for (const auto& entry : std::filesystem::directory_iterator(files.folder())) {
                if (const std::string name = entry.path().filename(); name.find(".damaged") != std::string::npos)
                    aside.push_back(name);
            }
            std::ranges::sort(aside);
            said = fmt::format("{} glim, {} coins, {}, tip {}, {} cloud copy, player {} with {}, aside: {}",
                               Core::playerData->glim, Core::playerData->coins,
                               settings.toddlerModeOn ? "protected" : "unprotected",
                               host.keyValueStore->GetInt("TipIndex"),
                               host.keyValueStore->HasKey(CloudManager::SaveKey) ? "a" : "no", settings.playerID,
                               !salt.empty()                  ? salt
                               : settings.isPlayerSaltKnown() ? "a lost salt"
                                                              : "no answer",
                               aside.empty() ? "nothing" : fmt::format("{}", fmt::join(aside, " ")));
        } catch (const std::runtime_error& stop) {
            said = fmt::format("stopped: {}", stop.what());
        }
        Object::Collect();
        return said;
    }

    /// Every name in the folder, with what it holds or what it is.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(files.folder())) {
            const auto status = std::filesystem::symlink_status(entry.path());
            std::ifstream stream(entry.path(), std::ios::binary);
            found[entry.path().filename()] = fmt::format("{:o} {}", static_cast<int>(status.permissions()),
                                                         status.type() == std::filesystem::file_type::regular
                                                             ? std::string(std::istreambuf_iterator<char>(stream), {})
                                                             : "odd");
        }
        return found;
    }

    /// What the disk refuses all through a reset.
    struct Trouble {
        const char* what;
        std::function<bool(const std::filesystem::path& folder, FileStep, std::string_view name)> refuses;
    };
    /// An immutable file can be read, but neither renamed, nor deleted, nor replaced.
    static Trouble Immutable(const char* file) {
        return {file, [file](const auto&, FileStep step, std::string_view name) {
                    return (step == FileStep::Rename || step == FileStep::Remove) && name == file;
                }};
    }
    static bool IsFull(const std::filesystem::path&, FileStep step, std::string_view) {
        return step == FileStep::Write;
    }
    static inline const Trouble TROUBLES[] = {
        {"none", [](const auto&, auto, auto) { return false; }},
        {"a full disk", IsFull},
        Immutable("global_alt.data"),
        Immutable("local.data"),
        Immutable("preferences.json"),
        Immutable("global.data.damaged.2"),
        {"local.data immutable, and the disk full once the reset is marked",
         [](const std::filesystem::path& folder, FileStep step, std::string_view name) {
             std::ifstream store(folder / "preferences.json");
             const std::string text(std::istreambuf_iterator<char>(store), {});
             return Immutable("local.data").refuses(folder, step, name) ||
                    (text.find("isDeletingAllData") != std::string::npos && IsFull(folder, step, name));
         }},
    };

    CoreParts online;
};

TEST_F(SaveFilesTest, AFirstStartReadsAndWritesNothing) {
    Load();
    EXPECT_THAT(FilesWith(""), IsEmpty());
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_EQ(Core::globalDataManager->mainCorruptDataString + Core::globalDataManager->altCorruptDataString, "");
    EXPECT_EQ(Core::playerData->ticks, clock.utcTicks());
}

TEST_F(SaveFilesTest, TheBackupIsWrittenAtALoadAndNeverAtASave) {
    SaveBuilder().Coins(7).Write();
    const std::string loaded = Read("global.data");
    Load();
    Core::playerData->coins = 8;
    Core::settingsData->playerEmail = "zoë@example.org";
    state->Save();
    EXPECT_EQ(Read("global_alt.data"), loaded);
    EXPECT_THAT(Read("global.data"), testing::StartsWith(R"({"PlayerData":"{\"coins\":\"8\",\"glim\":)"));
    EXPECT_THAT(Read("local.data"), HasSubstr(R"(zo\\u00eb@)"));
    Load();
    EXPECT_EQ(Core::settingsData->playerEmail, "zoë@example.org");
}

TEST_F(SaveFilesTest, ADamagedFileGivesWayToTheBackupAndLeavesItAlone) {
    SaveBuilder().Coins(7).Pen("horse").Write();
    const std::string good = Read("global.data");
    const auto with = [&](const char* record, const Json& member) {
        Json file = ParseJson(good);
        file[record] = member;
        return file.dump();
    };
    const std::string damaged[] = {"",
                                   good.substr(0, good.size() / 2),
                                   std::string("\0\xff\xfe{", 4),
                                   std::string(1'000'000, '['),
                                   "[1,2]",
                                   with("VivarData", R"({"penDatas":[{"animal":"ho)"),
                                   with("VivarData", R"({"penDatas":"none"})"),
                                   with("VivarData", R"({"penDatas":)" + std::string(1'000'000, '[')),
                                   with("PlayerData", "[]"),
                                   with("PlayerData", nullptr),
                                   with("PlayerData", Json::object())};
    Write("global_alt.data", good);
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 200));
        Write("global.data", text);
        Load();
        EXPECT_FALSE(Core::globalDataManager->wasDataCorrupt);
        EXPECT_EQ(Core::playerData->coins, 7);
        EXPECT_TRUE(PenOf("horse"));
        EXPECT_EQ(Read("global_alt.data"), good);
    }
}

TEST_F(SaveFilesTest, OtherRecordsAndMissingMembersTakeTheirDefaults) {
    SaveBuilder().Coins(7).Rewinds(2).Write();
    OverwriteMember("global.data", "StatsData", "{broken");
    OverwriteMember("global.data", "QuestManager", 5);
    OverwriteMember("global.data", "Stranger", "{}");
    Write("local.data", "{}");
    Load();
    EXPECT_FALSE(Core::globalDataManager->wasDataCorrupt || Core::localDataManager->wasDataCorrupt);
    EXPECT_EQ(Core::playerData->coins, 7);
    EXPECT_EQ(Core::statsData->numTimeRewinds, 0);
    EXPECT_EQ(Core::storeData->piggy_max, 999);
}

TEST_F(SaveFilesTest, TheCloudCopyIsTheLastFallback) {
    SaveBuilder().Coins(7).ProtectedMode().Edit([] { Core::playerData->xp = 3; }).Write();
    LoadWithCloudCopy();
    state->Save();
    const std::string good = Read("global.data");
    EXPECT_EQ(keyValueStore.GetString("groovavivar"),
              Json({{"localDataString", Read("local.data")}, {"globalDataString", good}, {"dataVersion", 8}, {"xp", 3}})
                  .dump());
    for (const char* name : {"global.data", "global_alt.data", "local.data", "local_alt.data"})
        Write(name, "broken");
    Load();
    EXPECT_EQ(Core::playerData->coins, 7);
    EXPECT_TRUE(Core::settingsData->toddlerModeOn);
    EXPECT_EQ(Read("global_alt.data"), good);
}

TEST_F(SaveFilesTest, WhatCannotBeLoadedIsKeptAsideAndDescribed) {
    keyValueStore.SetString(CloudManager::SaveKey, "[");
    Write("global.data", "{first");
    Write("global_alt.data", "");
    Load();
    EXPECT_TRUE(Core::globalDataManager->wasDataCorrupt);
    EXPECT_EQ(Core::globalDataManager->mainCorruptDataString, "MAIN FILE CORRUPT STR: {first");
    EXPECT_EQ(Core::globalDataManager->altCorruptDataString, "ALT FILE EXISTS BUT EMPTY");
    state->Save();

    // A later accident keeps the earlier one.
    keyValueStore.DeleteAll();
    Write("global.data", "{second");
    Load();
    state->Save();
    EXPECT_EQ(Read("global.data.damaged"), "{first");
    EXPECT_EQ(Read("global.data.damaged.2"), "{second");
}

TEST_F(SaveFilesTest, EachFileOperationOfASaveMayFail) {
    SaveBuilder().Pen("horse").Write();
    int failingStep = 0;
    for (bool hasFailed = true; hasFailed; failingStep++) {
        SCOPED_TRACE(failingStep);
        LoadWithCloudCopy();
        const int oldCoins = Core::playerData->coins++;
        log.lines.clear();
        int step = 0;
        files.shouldFail = [&](auto, auto) { return step++ == failingStep; };
        SaveEverything();
        files.shouldFail = nullptr;
        hasFailed = step > failingStep;
        EXPECT_EQ(log.lines.size(), hasFailed ? 1u : 0u);

        const ::TemporaryFolder afterCrash;
        std::filesystem::copy(files.folder(), afterCrash.path());
        Core::playerData->coins++;
        SaveEverything();
        EXPECT_EQ(GetInt(SavedRecord("global.data", "PlayerData"), "coins"), oldCoins + 2);
        EXPECT_EQ(platform::KeyValueStore(files).GetString("groovavivar"), Core::cloudManager->CopyText());

        Stop();
        const StateHost nextStart(afterCrash.path());
        const GameState found;
        EXPECT_THAT(Core::playerData->coins, testing::AnyOf(oldCoins, oldCoins + 1));
        EXPECT_TRUE(PenOf("horse"));
        EXPECT_EQ(Core::globalDataManager->mainCorruptDataString + Core::localDataManager->mainCorruptDataString, "");
    }
    EXPECT_GT(failingStep, 3 * 4) << "Three files, each opened, written, closed and renamed";
}

TEST_F(SaveFilesTest, AResetCutShortAnywhereLeavesTheOldParkWholeOrTheNewOne) {
    for (const Trouble& trouble : {TROUBLES[0], TROUBLES[1], TROUBLES[std::size(TROUBLES) - 1]}) {
        SCOPED_TRACE(trouble.what);
        StartOldPark();
        // A kill before each system call leaves the folder as it is then.
        std::deque<::TemporaryFolder> kills;
        files.shouldFail = [&](FileStep step, std::string_view name) {
            std::filesystem::copy(files.folder(), kills.emplace_back().path());
            return trouble.refuses(files.folder(), step, name);
        };
        // The last save is still on its way to the disk.
        state->Save();
        for (platform::BackgroundWork* work : platform::BackgroundWork::all())
            work->Flush();
        const bool isReset = bool(DataReset::DeleteAll());
        files.shouldFail = nullptr;
        std::filesystem::copy(files.folder(), kills.emplace_back().path());
        Stop();

        bool isNew = false;
        for (int i = 0; const ::TemporaryFolder& killed : kills) {
            SCOPED_TRACE(i++);
            // A start that cannot finish the reset does not bring the old park back either.
            const Park foundOnAFailingDisk = Found(killed.path(), false);
            const Park found = Found(killed.path());
            EXPECT_NE(found, Park::Mixed);
            EXPECT_EQ(foundOnAFailingDisk, found);
            EXPECT_TRUE(found == Park::New || !isNew) << "The old park came back";
            isNew = found == Park::New;
            if (isNew) {
                EXPECT_TRUE(KeepsProgress(killed.path()));
            }
        }
        EXPECT_EQ(isNew, isReset);
        EXPECT_EQ(isReset, std::string_view(trouble.what) == "none");
        EXPECT_GT(kills.size(), 30u);
    }
}

// The reset takes only what the game made: its files, the temporary files of its writes and its copies set aside. A
// player's copy beside a save stays, and so does another user's file, also under a name that the game gives, which
// makes the reset fail no more.
TEST_F(SaveFilesTest, AResetDeletesOnlyTheGamesOwnFiles) {
    const char* OWN[] = {"global.data.k1ll3dWr.tmp", "global.data.damaged", "global.data.damaged.7",
                         "local_alt.data.damaged.2", "preferences.json.a1B2c3D4.tmp"};
    const char* NOT_OWN[] = {"global.data.bak",       "global.data.tmp",        "global.data.bob",
                             "global.data.damaged.x", "global.data.damaged.07", "local.data.a1B2c3.tmp",
                             "preferences.json.old",  "global.database"};
    SaveBuilder().Coins(7).Write();
    LoadWithCloudCopy();
    SaveEverything();
    for (const char* name : OWN)
        Write(name, "the game's");
    for (const char* name : NOT_OWN)
        Write(name, "the player's");
    // As root, another user's file under a name that the game gives is theirs, in a folder shared as /tmp is.
    const bool isStrangerThere = ::geteuid() == 0;
    if (isStrangerThere) {
        std::filesystem::permissions(files.folder(), std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        Write("global.data.damaged.3", "a stranger's");
        ASSERT_EQ(::chown(files.PathOf("global.data.damaged.3").c_str(), 65534, 65534), 0);
    }
    const std::string said = InChild([&] {
        // Without root's powers, so that the sticky folder keeps the stranger's file from the reset's renames.
        BecomeAPlayer(files.folder());
        const platform::FileResult reset = DataReset::DeleteAll();
        return reset ? std::string("reset") : reset.error;
    });
    EXPECT_EQ(said, "reset");
    for (const char* name : {"global.data", "global_alt.data", "local.data", "local_alt.data"})
        EXPECT_FALSE(files.Exists(name)) << name;
    for (const char* name : OWN)
        EXPECT_FALSE(files.Exists(name)) << name;
    for (const char* name : NOT_OWN)
        EXPECT_EQ(Read(name), "the player's") << name;
    if (isStrangerThere) {
        EXPECT_EQ(Read("global.data.damaged.3"), "a stranger's");
    }
    std::filesystem::permissions(files.folder(), std::filesystem::perms::owner_all);
}

// A file that does not parse and stays where it is, as one that a link leads to does until a save can replace it, is
// copied aside once: a later start that finds it unchanged lays no second copy, and one that finds it changed does.
TEST_F(SaveFilesTest, WhatAnEarlierStartSetAsideUnchangedIsNotCopiedAgain) {
    const ::TemporaryFolder elsewhere;
    PutBack(SaveAParkAheadOfItsBackup(), &elsewhere.path());
    const std::filesystem::path park = elsewhere.path() / "global.data";
    const struct {
        const char* text;
        std::vector<std::string> aside;
    } starts[] = {
        {"{broken", {"global.data.damaged"}},
        {"{broken", {"global.data.damaged"}},
        {"{broken again", {"global.data.damaged", "global.data.damaged.2"}},
        {"{broken again", {"global.data.damaged", "global.data.damaged.2"}},
        // Only the newest copy counts.
        {"{broken", {"global.data.damaged", "global.data.damaged.2", "global.data.damaged.3"}},
    };
    for (const auto& [text, aside] : starts) {
        SCOPED_TRACE(text);
        std::ofstream(park, std::ios::binary) << text;
        EXPECT_THAT(StartWith(nullptr), testing::StartsWith("0 glim, 7 coins")) << "The backup's park";
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(files.folder())) {
            if (const std::string name = entry.path().filename(); name.find(".damaged") != std::string::npos)
                found.push_back(name);
        }
        std::ranges::sort(found);
        EXPECT_EQ(found, aside);
        EXPECT_TRUE(std::filesystem::is_symlink(files.PathOf("global.data")));
    }
}

TEST_F(SaveFilesTest, EachFileOperationOfAResetMayFailAndThenChangesNothing) {
    for (const Trouble& trouble : TROUBLES) {
        SCOPED_TRACE(trouble.what);
        int failingStep = 0;
        // Until the store is written, a failure keeps the old park; after it, what is left goes at the next start.
        int failedResets = 0;
        for (bool hasFailed = true; hasFailed; failingStep++) {
            SCOPED_TRACE(failingStep);
            StartOldPark();
            log.lines.clear();
            int step = 0;
            files.shouldFail = [&](FileStep fileStep, std::string_view name) {
                return trouble.refuses(files.folder(), fileStep, name) || step++ == failingStep;
            };
            const platform::FileResult reset = DataReset::DeleteAll();
            files.shouldFail = nullptr;
            hasFailed = step > failingStep;
            if (!reset) {
                EXPECT_EQ(failedResets++, failingStep) << "A failure after one that succeeded";
                EXPECT_THAT(log.lines, testing::Contains(reset.error));
                EXPECT_EQ(Core::playerData->coins, 7);
                EXPECT_TRUE(PenOf("horse"));
            }
            Stop();
            EXPECT_EQ(Found(files.folder()), reset ? Park::New : Park::Old);
            if (reset) {
                EXPECT_TRUE(KeepsProgress(files.folder()));
            }
        }
        if (std::string_view(trouble.what) == "none") {
            EXPECT_GT(failedResets, 20);
            EXPECT_LT(failedResets, failingStep) << "A reset where nothing fails works";
        } else {
            EXPECT_EQ(failedResets, failingStep) << "This disk lets no reset through";
        }
    }
}

// A move aside that fails only in the sync of its folder has moved the file, which a failed reset puts back with the
// others, in the same run.
TEST_F(SaveFilesTest, AFailedResetPutsBackAFileWhoseMoveAsideWasNotSynced) {
    StartOldPark();
    std::vector<std::string> before;
    ASSERT_TRUE(files.List(before));
    std::ranges::sort(before);
    Stop();
    std::vector<std::string> failedAt;
    for (const std::string& name : before) {
        SCOPED_TRACE(name);
        StartOldPark();
        files.shouldFail = [aside = name + ".reset"](FileStep step, std::string_view file) {
            return step == FileStep::SyncFolder && file == aside;
        };
        const platform::FileResult reset = DataReset::DeleteAll();
        files.shouldFail = nullptr;
        // A reset that moves no file of that name, such as the store, goes through.
        if (!reset) {
            failedAt.push_back(name);
            std::vector<std::string> after;
            ASSERT_TRUE(files.List(after));
            std::ranges::sort(after);
            EXPECT_EQ(after, before);
            EXPECT_EQ(Core::playerData->coins, 7);
        }
        Stop();
    }
    EXPECT_THAT(failedAt, testing::IsSupersetOf({"global.data", "global.data.k1ll3dWr.tmp", "global_alt.data",
                                                 "local.data", "preferences.json.k1ll3dWr.tmp"}));
}

TEST_F(SaveFilesTest, AResetAfterOneThatLeftFilesBehindKeepsTheParkOfNowUntilItGivesItUp) {
    const auto isStuck = [](FileStep step, std::string_view name) {
        return step == FileStep::Remove && name.starts_with("local.data");
    };
    for (const bool isStillStuck : {true, false}) {
        SCOPED_TRACE(isStillStuck);
        StartOldPark();
        files.shouldFail = isStuck;
        ASSERT_TRUE(DataReset::DeleteAll());
        // The new park plays in the same run, and is saved with the store, which still has the mark.
        state->Reload();
        Core::playerData->coins = 99;
        Core::settingsData->sfxOn = false;
        SaveEverything();

        std::deque<::TemporaryFolder> kills;
        files.shouldFail = [&](FileStep step, std::string_view name) {
            std::filesystem::copy(files.folder(), kills.emplace_back().path());
            return isStillStuck && isStuck(step, name);
        };
        const bool isReset = bool(DataReset::DeleteAll());
        files.shouldFail = nullptr;
        std::filesystem::copy(files.folder(), kills.emplace_back().path());
        Stop();
        EXPECT_NE(isReset, isStillStuck);

        bool isGone = false;
        for (int i = 0; const ::TemporaryFolder& killed : kills) {
            SCOPED_TRACE(i++);
            {
                const StateHost host(killed.path());
                const GameState found;
                const bool isKept = Core::playerData->coins == 99 && !Core::settingsData->sfxOn;
                EXPECT_TRUE(isKept || (Core::playerData->coins != 99 && Core::settingsData->sfxOn)) << "Half a park";
                EXPECT_TRUE(!isKept || !isGone) << "The park came back";
                isGone = !isKept;
            }
            Object::Collect();
        }
        EXPECT_EQ(isGone, isReset);
    }
}

TEST_F(SaveFilesTest, AResetThatAnOlderBuildCutShortIsFinished) {
    StartOldPark();
    Stop();
    // That build emptied the store and marked it in one write, then deleted the files where they lay.
    Write("preferences.json", R"({"isDeletingAllData": 1})");
    for (const char* name : {"preferences.json.k1ll3dWr.tmp", "global_alt.data", "global.data"})
        ASSERT_TRUE(files.Delete(name));
    EXPECT_EQ(Found(files.folder(), false), Park::New);
    EXPECT_EQ(Found(files.folder()), Park::New);
}

TEST_F(SaveFilesTest, AutosavesThirtySecondsAfterAnySave) {
    Load();
    const auto savesWithin = [this](int seconds) {
        EXPECT_TRUE(Core::globalDataManager->Clear());
        for (int i = 0; i < seconds; i++) {
            frameClock.Advance(1);
            Core::globalDataManager->Update();
        }
        return files.Exists("global.data");
    };
    EXPECT_FALSE(savesWithin(29));
    EXPECT_TRUE(savesWithin(1));
    EXPECT_FALSE(savesWithin(20));
    state->Save();
    EXPECT_FALSE(savesWithin(29));
    EXPECT_TRUE(savesWithin(1));
}

TEST_F(SaveFilesTest, TheSaltMovesOutOfOldSavesAndOutlivesDamage) {
    OverwriteMember("local.data", "SettingsData", R"({"playerID":"me","playerSalt":"pepper"})");
    Load();
    EXPECT_THAT(Read("local_alt.data"), testing::AllOf(HasSubstr("playerID"), Not(HasSubstr("pepper"))));
    SaveEverything();
    EXPECT_THAT(FilesWith("pepper"), testing::ElementsAre("player.secret"));
    using std::filesystem::perms;
    EXPECT_EQ(status(files.PathOf("player.secret")).permissions(), perms::owner_read | perms::owner_write);

    Write("local.data", "broken");
    Load();
    EXPECT_EQ(Core::settingsData->playerID, "me");
    EXPECT_EQ(ParseJson(platform::FileSecretStore(files).secret()), Json({{"id", "me"}, {"salt", "pepper"}}));

    Core::settingsData->SetPlayerSalt("");
    EXPECT_THAT(FilesWith("pepper"), IsEmpty());
}

TEST_F(SaveFilesTest, AFileWrittenAgainAtALoadKeepsTheOrderOfItsMembers) {
    SaveBuilder().Write();
    const Json written = ParseJson(Read("local.data"));
    // More members than the reader tells apart one by one, and in no order of their names.
    Json settings = ParseJson(GetString(written, "SettingsData"));
    for (const char* name : {"zebra", "playerSalt", "apple", "mango", "kiwi"})
        settings[name] = name;
    Json file = {{"Stranger", "{}"}};
    for (const char* record : {"StoreData", "SettingsData", "SceneryData"})
        file[record] = std::string_view(record) == "SettingsData" ? Json(ToJsonText(settings)) : written[record];
    Write("local.data", ToJsonText(file));
    Load();

    // The backup is written from what was read, less the salt.
    settings.erase("playerSalt");
    const auto names = [](const Json& object) {
        std::vector<std::string> names;
        for (const auto& [name, value] : object.items())
            names.push_back(name);
        return names;
    };
    EXPECT_EQ(names(ParseJson(Read("local_alt.data"))), names(file));
    EXPECT_EQ(names(SavedRecord("local_alt.data", "SettingsData")), names(settings));
}

TEST_F(SaveFilesTest, WhatIsNoFileOfTheGamesIsTakenAsDamagedWithoutHoldingUpTheStart) {
    SaveBuilder().Coins(7).ProtectedMode().Write();
    LoadWithCloudCopy();
    Core::settingsData->playerID = "P1";
    Core::settingsData->SetPlayerSalt("old-salt");
    SaveEverything();
    const std::map<std::string, std::string> good = StopAndTakeFiles();
    const std::filesystem::path folder = files.folder();

    // A start of its own, whose store and secret read the folder again; then a save, and a new salt kept.
    const auto start = [&](const std::vector<std::string>& names) {
        StateHost host(folder);
        GameState game;
        SettingsData& settings = *Core::settingsData;
        const DataManager& global = *Core::globalDataManager;
        const char* source = global.mainCorruptDataString.empty()  ? "global.data"
                             : global.altCorruptDataString.empty() ? "the backup"
                                                                   : "the cloud copy";
        const std::string salt = settings.playerSalt();
        std::string said = fmt::format("{} coins from {}, salt {}", Core::playerData->coins, source,
                                       !salt.empty()                  ? salt
                                       : settings.isPlayerSaltKnown() ? "lost"
                                                                      : "unanswered");
        game.Save();
        settings.SetPlayerSalt("fresh-salt");
        FlushAndSettle();
        const platform::FileSecretStore again(host.files);
        said += fmt::format(", then {}", settings.playerSalt());
        for (const std::string& name : names) {
            if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / name)))
                said += fmt::format(", and {} is still odd", name);
        }
        return said;
    };

    // A file of mode 0 is no damage, but one that cannot be read now: a main save or the store stops the start, and
    // the rest stays as it is, unwritten.
    const auto stops = [&](const char* name) {
        return fmt::format(
            "it threw: Could not open {}: Permission denied. It stays as it is, and the game starts once "
            "it can read {}",
            name, (folder / name).string());
    };
    const std::tuple<std::vector<std::string>, std::string, std::string> places[] = {
        {{"global.data"}, "7 coins from the backup, salt old-salt, then fresh-salt", stops("global.data")},
        {{"global.data", "global_alt.data"},
         "7 coins from the cloud copy, salt old-salt, then fresh-salt",
         stops("global.data")},
        // Unread beside a good main file, and then replaced by the backup of what loaded, unless it cannot be read.
        {{"global_alt.data"},
         "7 coins from global.data, salt old-salt, then fresh-salt",
         "7 coins from global.data, salt old-salt, then fresh-salt"},
        // The store is set aside and starts empty, without the cloud copy.
        {{"preferences.json"}, "7 coins from global.data, salt old-salt, then fresh-salt", stops("preferences.json")},
        // The salt of a secret that cannot be read is not lost: sync waits, and the file stays unwritten.
        {{"player.secret"},
         "7 coins from global.data, salt lost, then fresh-salt",
         "7 coins from global.data, salt unanswered, then "},
    };
    for (const Odd odd : ALL_ODD) {
        for (const auto& [names, expected, expectedUnreadable] : places) {
            SCOPED_TRACE(fmt::format("{} as {}, first of {}", NameOf(odd), names[0], names.size()));
            PutBack(good, names, odd);
            EXPECT_EQ(InChild([&] {
                          BecomeAPlayer(folder);
                          return start(names);
                      }),
                      odd == Odd::Forbidden ? expectedUnreadable : expected);
        }
    }
}

// A main save or the store that is there and cannot be read may hold the newest park or values: the start stops with
// one line that names it and why, and the folder stays exactly as it was, whichever way the file cannot be read.
TEST_F(SaveFilesTest, WhatIsThereAndCannotBeReadStopsTheStartAndChangesNothing) {
    const std::map<std::string, std::string> good = SaveAParkAheadOfItsBackup();
    enum class Way { ModeZero, KeepsFailingAtItsLook, KeepsFailingAtItsOpening, KeepsFailingInItsRead };
    for (const char* file : {"global.data", "local.data", "preferences.json"}) {
        for (const Way way :
             {Way::ModeZero, Way::KeepsFailingAtItsLook, Way::KeepsFailingAtItsOpening, Way::KeepsFailingInItsRead}) {
            SCOPED_TRACE(fmt::format("{}, way {}", file, static_cast<int>(way)));
            PutBack(good);
            if (way == Way::ModeZero)
                std::filesystem::permissions(files.PathOf(file), std::filesystem::perms::none);
            const std::map<std::string, std::string> before = Snapshot();
            std::string said;
            log.lines.clear();
            if (way == Way::ModeZero) {
                said = InChild([&] {
                    BecomeAPlayer(files.folder());
                    return StartWith(nullptr);
                });
            } else {
                const FileStep failing = way == Way::KeepsFailingAtItsLook      ? FileStep::Look
                                         : way == Way::KeepsFailingAtItsOpening ? FileStep::Open
                                                                                : FileStep::Read;
                said = StartWith([&](FileStep step, std::string_view name) { return step == failing && name == file; });
            }
            const std::string why = way == Way::ModeZero ? "Permission denied" : "Input/output error";
            EXPECT_EQ(said, fmt::format("stopped: Could not {} {}: {}. It stays as it is, and the game starts once it "
                                        "can read {}",
                                        way == Way::KeepsFailingInItsRead ? "read" : "open", file, why,
                                        files.PathOf(file).string()));
            EXPECT_THAT(log.lines, IsEmpty()) << "Its one line is the start's";
            EXPECT_EQ(Snapshot(), before);
        }
    }
    PutBack(good);
    EXPECT_EQ(StartWith(nullptr),
              "777 glim, 7 coins, protected, tip 5, a cloud copy, player P1 with old-salt, aside: nothing");
}

// In place of a main save that is not there or does not load, the backup may be the only park there is: one that
// cannot be read stops the start as the main save does, before anything is set aside. Beside a main save that loads it
// is held, with one line.
TEST_F(SaveFilesTest, ABackupThatCannotBeReadStopsTheStartWhereItWouldStandIn) {
    const std::map<std::string, std::string> good = SaveAParkAheadOfItsBackup();
    const auto backupFails = [](FileStep step, std::string_view name) {
        return step == FileStep::Read && name == "global_alt.data";
    };
    for (const bool isMainDamaged : {true, false}) {
        SCOPED_TRACE(isMainDamaged ? "a damaged main save" : "no main save");
        std::map<std::string, std::string> taken = good;
        if (isMainDamaged)
            taken["global.data"] = "{broken";
        else
            taken.erase("global.data");
        PutBack(taken);
        const std::map<std::string, std::string> before = Snapshot();
        EXPECT_EQ(StartWith(backupFails),
                  fmt::format("stopped: Could not read global_alt.data: Input/output error. It stays as it is, and the "
                              "game starts once it can read {}",
                              files.PathOf("global_alt.data").string()));
        EXPECT_EQ(Snapshot(), before);
    }
    PutBack(good);
    log.lines.clear();
    EXPECT_THAT(StartWith(backupFails), testing::StartsWith("777 glim, 7 coins"));
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) { return line.find("global_alt.data") != line.npos; }),
              1)
        << fmt::format("{}", fmt::join(log.lines, "\n"));
    EXPECT_EQ(Read("global_alt.data"), good.at("global_alt.data"));
}

// A call of the start that fails once, with an error that may pass, is tried again, and the start goes on as if none
// had failed: whichever file, whichever call, and also through a link.
TEST_F(SaveFilesTest, OnePassingErrorAtTheStartGivesTheSameParkStoreAndPlayer) {
    const std::map<std::string, std::string> good = SaveAParkAheadOfItsBackup();
    const ::TemporaryFolder elsewhere;
    PutBack(good);
    const std::string unharmed = StartWith(nullptr);
    EXPECT_EQ(unharmed, "777 glim, 7 coins, protected, tip 5, a cloud copy, player P1 with old-salt, aside: nothing");

    using enum FileStep;
    for (const bool isLinked : {false, true}) {
        for (const char* file : {"global.data", "local.data", "preferences.json", "player.secret"}) {
            if (isLinked && std::string_view(file) != "global.data")
                continue;
            for (const FileStep failing : {Look, Open, LookOpened, Read}) {
                for (const int number : {EIO, EAGAIN, EMFILE, ENFILE, ENOMEM}) {
                    SCOPED_TRACE(fmt::format("{}{}, step {}, {}", isLinked ? "linked " : "", file,
                                             static_cast<int>(failing), std::strerror(number)));
                    PutBack(good, isLinked ? &elsewhere.path() : nullptr);
                    bool hasFailed = false;
                    EXPECT_EQ(StartWith(
                                  [&](FileStep step, std::string_view name) {
                                      return step == failing && name == file && !std::exchange(hasFailed, true);
                                  },
                                  number),
                              unharmed);
                    EXPECT_EQ(std::filesystem::is_symlink(files.PathOf("global.data")), isLinked);
                }
            }
        }
    }
}

// One that keeps failing counts as not answered, never as damage: a main save or the store stops the start (as the
// test above shows), and the secret stays where it is while sync waits, with one line, so that the next start finds
// all again. So does a backup, which stays unwritten, and what loads in its place is no older park.
TEST_F(SaveFilesTest, APassingErrorThatKeepsComingAtTheStartLosesNothing) {
    const std::map<std::string, std::string> good = SaveAParkAheadOfItsBackup();
    const ::TemporaryFolder elsewhere;
    const struct {
        const char* file;
        bool isLinked;
        const char* expected;
    } cases[] = {
        {"global.data", true, "stopped: "},
        {"player.secret", false,
         "777 glim, 7 coins, protected, tip 5, a cloud copy, player P1 with no answer, aside: nothing"},
        {"global_alt.data", false,
         "777 glim, 7 coins, protected, tip 5, a cloud copy, player P1 with old-salt, aside: nothing"},
    };
    for (const auto& [file, isLinked, expected] : cases) {
        for (const FileStep failing : {FileStep::Look, FileStep::Open, FileStep::LookOpened, FileStep::Read}) {
            SCOPED_TRACE(fmt::format("{}{}, step {}", isLinked ? "linked " : "", file, static_cast<int>(failing)));
            PutBack(good, isLinked ? &elsewhere.path() : nullptr);
            const std::string kept = Read(file);
            log.lines.clear();
            EXPECT_THAT(
                StartWith([&](FileStep step, std::string_view name) { return step == failing && name == file; }),
                testing::StartsWith(expected));
            const bool isStopped = std::string_view(expected).starts_with("stopped");
            EXPECT_EQ(std::ranges::count_if(log.lines,
                                            [&](const std::string& line) {
                                                return line == fmt::format("{}. It stays as it is, and this run "
                                                                           "writes none of it.",
                                                                           line.substr(0, line.find(". It")));
                                            }),
                      isStopped ? 0 : 1);
            EXPECT_EQ(Read(file), kept) << "Unwritten";
            EXPECT_EQ(StartWith(nullptr),
                      "777 glim, 7 coins, protected, tip 5, a cloud copy, player P1 with old-salt, aside: nothing");
        }
    }
}

// What is found unfit and cannot be set aside may hold what the run could not read: whichever file it is, no write of
// that run replaces it, and a later start that can read it finds it whole. (A loop of links is unfit; here only the
// game's looks see one.)
TEST_F(SaveFilesTest, WhatCanBeNeitherTakenNorSetAsideIsReplacedByNoWriteOfTheRun) {
    const std::map<std::string, std::string> good = SaveAParkAheadOfItsBackup();
    for (const char* file : {"global.data", "preferences.json", "player.secret"}) {
        SCOPED_TRACE(file);
        PutBack(good);
        log.lines.clear();
        {
            TroubledHost host(
                files.folder(),
                [file](FileStep step, std::string_view name) {
                    return name == file && (step == FileStep::Look || step == FileStep::Rename);
                },
                ELOOP);
            GameState found;
            host.files.shouldFail = nullptr;
            Core::playerData->glim = 5;
            host.keyValueStore->SetInt("TipIndex", 9);
            Core::settingsData->SetPlayerSalt("new-salt");
            found.Save();
            FlushAndSettle();
        }
        Object::Collect();
        EXPECT_THAT(log.lines,
                    testing::Contains(fmt::format(
                        "Could not open {0}: Too many levels of symbolic links. Could not set aside {0}: Too "
                        "many levels of symbolic links. It stays as it is, and this run writes none of it.",
                        file)));
        EXPECT_EQ(Read(file), good.at(file));
    }
}

// A reset gives up the park of a main save that no save of the run would replace: the new park's saves land again.
TEST_F(SaveFilesTest, AResetAfterAMainSaveWasHeldKeepsTheNewParksProgress) {
    std::map<std::string, std::string> taken = SaveAParkAheadOfItsBackup();
    taken["global.data"] = "{broken";
    PutBack(taken);
    {
        // Damaged, and neither copied nor moved aside, the main save is held.
        TroubledHost host(
            files.folder(),
            [](FileStep step, std::string_view name) {
                return name.starts_with("global.data") && (step == FileStep::Write || step == FileStep::Rename);
            },
            EIO);
        GameState found;
        ASSERT_TRUE(host.files.WhyHeld("global.data"));
        host.files.shouldFail = nullptr;
        ASSERT_TRUE(DataReset::DeleteAll());
        found.Reload();
        Core::playerData->coins = 4321;
        Core::playerData->glim = 12;
        found.Save();
        FlushAndSettle();
    }
    Object::Collect();
    EXPECT_THAT(StartWith(nullptr), testing::StartsWith("12 glim, 4321 coins, unprotected"));
}

} // namespace

// What lies under the name that a write of a file once took beside it, and that the game did not make, neither stops
// its saves nor loses the salt, and stays as it was.
TEST_F(SaveFilesTest, WhatLiesUnderAFilesOldTemporaryNameBlocksNoSaveAndStays) {
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> strangers[] = {
        {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directories(path / "inside"); }},
        {"the player's file", [](const std::filesystem::path& path) { std::ofstream(path) << "the player's"; }},
    };
    for (const char* name : {"global.data", "local.data", "preferences.json", "player.secret"}) {
        for (const auto& [what, make] : strangers) {
            SCOPED_TRACE(fmt::format("{} at {}.tmp", what, name));
            Stop();
            files.WaitForWrites();
            for (const auto& entry : std::filesystem::directory_iterator(files.folder()))
                std::filesystem::remove_all(entry.path());
            const std::filesystem::path stranger = files.PathOf(fmt::format("{}.tmp", name));
            make(stranger);
            {
                StateHost host(files.folder());
                GameState game;
                Core::playerData->coins = 4321;
                Core::settingsData->sfxOn = false;
                Core::settingsData->playerID = "P-new";
                Core::settingsData->SetPlayerSalt("new-salt");
                host.keyValueStore.SetInt("TipIndex", 5);
                game.Save();
                FlushAndSettle();
            }
            Object::Collect();
            {
                const StateHost host(files.folder());
                const GameState next;
                EXPECT_EQ(Core::playerData->coins, 4321);
                EXPECT_FALSE(Core::settingsData->sfxOn);
                EXPECT_EQ(Core::settingsData->playerSalt(), "new-salt");
                EXPECT_EQ(host.keyValueStore.GetInt("TipIndex"), 5);
            }
            Object::Collect();
            EXPECT_TRUE(std::filesystem::is_directory(stranger) ||
                        Read(stranger.filename().string()) == "the player's");
        }
    }
}

// A file that does not load is kept aside before whatever loads in its place is saved over it.
TEST_F(SaveFilesTest, EveryFileThatDoesNotLoadIsKeptAsideWhateverLoadsInItsPlace) {
    SaveBuilder().Coins(7).Write();
    LoadWithCloudCopy();
    SaveEverything();
    const std::string good = Read("global.data");
    // The files that do not load, the one that is not there, and where the park comes from.
    const std::tuple<std::vector<std::string>, const char*, const char*> cases[] = {
        {{"global.data"}, "", "the backup"},
        {{"global.data", "global_alt.data"}, "", "the cloud copy"},
        {{"global_alt.data"}, "global.data", "the cloud copy"},
    };
    for (int number = 0; const auto& [damaged, missing, source] : cases) {
        SCOPED_TRACE(source);
        Write("global.data", good);
        Write("global_alt.data", good);
        std::vector<std::string> texts;
        for (const std::string& name : damaged)
            Write(name, texts.emplace_back(fmt::format("{{not a park {} {}", name, number++)));
        if (*missing) {
            ASSERT_TRUE(files.Delete(missing));
        }
        LoadWithCloudCopy();
        EXPECT_EQ(Core::playerData->coins, 7);
        SaveEverything();
        Stop();
        files.WaitForWrites();
        for (const std::string& text : texts)
            EXPECT_THAT(FilesWith(text), testing::ElementsAre(testing::StartsWith("global"))) << text;
    }
}
