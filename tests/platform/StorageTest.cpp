/*
 * Drives `Files` and what is built on it against a real temporary folder, along with a few tests
 * of settings, clocks and resources that need no shared fixture. The hook `files.shouldFail` is
 * told the step and the file's name, and a true answer makes that step fail; tests also use it to
 * record steps or to hold the writer's thread at one. Writes handed over with `WriteLater` land on
 * that thread, so a test calls `WaitForWrites`, or flushes and settles, before it looks at the
 * disk. It looks there with `OnDisk`, as the calls of `Files` wait for a pending write themselves.
 * A hook is cleared before the checks that follow, which would otherwise run into it too.
 */
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/SecretStore.h"
#include "platform/host/Lifecycle.h"
#include "platform/host/WallClock.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Settings.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <semaphore>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Storage : testing::Test {
    /// The bound of a file of these tests, above the longest that they write.
    static constexpr std::size_t BOUND = 8 << 20;

    // Even with this off, the steps `Sync` and `SyncFolder` still reach `shouldFail`, as the first
    // test below relies on. The test of pauses and quits turns it on again.
    Storage() { files.shouldWaitForDisk = false; }

    TemporaryFolder folder;
    // Made from the folder's path, so it must be declared after `folder`. Members end in reverse
    // order, so `files` is gone before the folder that it writes into.
    Files files{folder.path()};
    LogCapture log;
};

TEST_F(Storage, AFailedWriteIsReportedAndLeavesOneWholeFile) {
    using enum FileStep;
    // The steps of one write, in their order. Up to `Rename` the new bytes are not yet under the
    // name, so a failure leaves "old". `SyncFolder` comes after it: "newer" is in place by then,
    // and the result is an error that says `isUnsynced`.
    for (const FileStep failing : {Open, Write, Sync, Close, Rename, SyncFolder}) {
        ASSERT_TRUE(files.Write("save", "old", BOUND));
        files.shouldFail = [=](FileStep step, std::string_view) { return step == failing; };
        const FileResult written = files.Write("save", "newer", BOUND);
        EXPECT_THAT(written.error, HasSubstr("save"));
        // Cleared before the read, which has an `Open` step of its own and would fail in that
        // round.
        files.shouldFail = nullptr;
        EXPECT_EQ(files.Read("save", BOUND).bytes, failing == SyncFolder ? "newer" : "old");
        EXPECT_EQ(written.isUnsynced, failing == SyncFolder);
        // One entry means that the failed write took its temporary file away with it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

TEST_F(Storage, CopiesSetAsideNeverOverwriteEachOther) {
    // Zero bytes, and many of them: a copy that ended at the first null, or after one small
    // buffer, would differ from this.
    const std::string large(200'000, '\0');
    ASSERT_TRUE(files.Write("save", large, BOUND));
    // With a bound the file is copied and stays under its name; without one, as two lines below,
    // it is moved, and "save" is gone.
    ASSERT_TRUE(files.SetAside("save", "copied", BOUND));
    ASSERT_TRUE(files.Write("save", "second", BOUND));
    ASSERT_TRUE(files.SetAside("save", "moved"));
    EXPECT_EQ(files.Read("save.damaged", BOUND).bytes, large);
    EXPECT_EQ(files.Read("save.damaged.2", BOUND).bytes, "second");
    EXPECT_FALSE(files.Exists("save"));
    EXPECT_FALSE(files.Read("save", BOUND));
    // Deleting what is not there counts as done.
    EXPECT_TRUE(files.Delete("save"));
}

// Only the names that the game gives what it makes of a file are its leftovers; a player's copy beside it, or what
// another user left under such a name, stays.
TEST_F(Storage, TheLeftoversOfAFileAreDeletedAndNothingElse) {
    // The first copy set aside has no number and the second has 2, so ".1" and ".02" are names
    // that the game does not give. A temporary has exactly eight letters or digits in the middle:
    // "a1B2c3D4" fits, while "a1B2c3D" is one short and "a1B2-3D4" has a dash.
    const struct {
        const char* name;
        bool isLeftover;
    } cases[] = {{"save.damaged", true},
                 {"save.damaged.2", true},
                 {"save.damaged.10000", true},
                 {"save.a1B2c3D4.tmp", true},
                 {"save", false},
                 {"save.tmp", false},
                 {"save.bak", false},
                 {"save.bob", false},
                 {"save.damaged.1", false},
                 {"save.damaged.02", false},
                 {"save.damaged.x", false},
                 {"save.damaged.2.bak", false},
                 {"save.a1B2c3D.tmp", false},
                 {"save.a1B2c3D4.tmp.x", false},
                 {"save.a1B2-3D4.tmp", false},
                 {"saved", false},
                 {"other.save", false},
                 {"other.save.damaged", false}};
    for (const auto& [name, isLeftover] : cases)
        ASSERT_TRUE(files.Write(name, name, BOUND));
    // As root, another user's file under a leftover's name is theirs.
    const bool isStrangerThere = ::geteuid() == 0;
    // Giving a file to another user takes root's rights, so for other users this part is left out.
    if (isStrangerThere) {
        ASSERT_TRUE(files.Write("save.damaged.3", "a stranger's", BOUND));
        ASSERT_EQ(::chown(files.PathOf("save.damaged.3").c_str(), 65534, 65534), 0);
    }
    // When the folder cannot be listed, the call reports it and deletes nothing.
    files.shouldFail = [](FileStep step, std::string_view) { return step == FileStep::List; };
    EXPECT_THAT(files.DeleteLeftovers("save").error, HasSubstr("save"));
    files.shouldFail = nullptr;
    EXPECT_TRUE(files.Exists("save.damaged"));

    ASSERT_TRUE(files.DeleteLeftovers("save"));
    for (const auto& [name, isLeftover] : cases) {
        EXPECT_EQ(files.Exists(name), !isLeftover) << name;
        // `IsLeftoverOf` is given names alone and must agree with what was deleted. The owner of a
        // file counts only in `DeleteLeftovers`.
        EXPECT_EQ(Files::IsLeftoverOf(name, "save"), isLeftover) << name;
    }
    // Run by another user, the file was not made at all, so it is expected to be missing then.
    EXPECT_EQ(files.Exists("save.damaged.3"), isStrangerThere);
}

TEST_F(Storage, AnOwnerOnlyFileStaysSoOverALeftoverTemporary) {
    using std::filesystem::perms;
    // Made with the default access. If the secret were written into a file left like this, it
    // could keep that file's wider mode.
    ASSERT_TRUE(files.Write("key.tmp", "left by a crash", BOUND));
    ASSERT_TRUE(files.Write("key", "secret", BOUND, FileAccess::OwnerOnly));
    EXPECT_EQ(std::filesystem::status(files.PathOf("key")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Storage, TheSecretFileSaysThereIsNoneOnlyWhenItIsGone) {
    // No file at all is an answer too: there is no secret. A file that cannot be read is none, as
    // then a secret may exist that was not seen.
    EXPECT_TRUE(FileSecretStore(files).hasAnswered());
    WriteSecretFile(files, "pepper");
    files.shouldFail = [](FileStep step, std::string_view) { return step == FileStep::Read; };
    FileSecretStore unread(files);
    EXPECT_FALSE(unread.hasAnswered());
    EXPECT_EQ(unread.secret(), "");
    // Reads still fail here, so the answer comes from the secret just set and not from another try
    // at the file.
    unread.SetSecret("salt");
    EXPECT_TRUE(unread.hasAnswered());
}

/// What a file holds on the disk, without waiting for its writer.
std::string OnDisk(const std::filesystem::path& path) {
    // A file that is missing or cannot be opened gives an empty text, so a check for emptiness
    // cannot tell it from an empty file.
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Flushes as the end of a frame does, then waits as a pause does.
void FlushAndSettle() {
    // Two loops, so that all have flushed before the first is waited for. In a single loop, one
    // settled early would be done waiting before a later one hands over its work.
    for (BackgroundWork* work : BackgroundWork::all())
        work->Flush();
    for (BackgroundWork* work : BackgroundWork::all())
        work->Settle();
}

TEST_F(Storage, WhatIsOfNoKindThatTheGameWritesIsSetAsideWithOneLineAndASecretThereHoldsNoSalt) {
    for (const Odd odd : ALL_UNOPENABLE) {
        // Emptied in each round, with `remove_all` because the odd thing of the round before may
        // be a folder.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove_all(entry.path());
        MakeOdd(files.PathOf(FileSecretStore::FILE_NAME), odd);
        // A dangling link is a file that is not there, and stays.
        std::filesystem::create_symlink("nowhere", files.PathOf("scores"));
        // The log lines and the store belong to the child, so all that is to be checked comes back
        // as one text, its parts divided by bars.
        const std::string said = InChild([&] {
            BecomeAPlayer(folder.path());
            // Making the store is what reads the secret, and so what sets the odd file aside. The
            // listing of the folder must come after it.
            const FileSecretStore store(files);
            const FileResult missing = files.ReadOrSetAside("scores", BOUND);
            std::vector<std::string> left;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
                left.push_back(entry.path().filename());
            // A folder is listed in no fixed order, and the text is compared as a whole.
            std::ranges::sort(left);
            return fmt::format("{} {:?} {} | {} | {}", store.hasAnswered() ? "answered" : "unanswered", store.secret(),
                               missing.isMissing ? "missing" : "found", fmt::join(left, " "),
                               fmt::join(log.lines, " "));
        });
        // A file of mode 0 may hold the salt, and stays; the rest is of no kind that the game writes.
        if (odd == Odd::Forbidden) {
            // Unanswered, not an empty answer: taking it for no secret could lead to a new one
            // being written over the salt that is still there.
            EXPECT_EQ(said, R"(unanswered "" missing | player.secret scores | Could not open player.secret: )"
                            R"(Permission denied. It stays as it is, and this run writes none of it.)");
        } else {
            // The pattern must match the whole text, which also proves that there is one line in
            // the log. Whether opening or reading fails depends on the kind, hence the choice
            // between the two words.
            EXPECT_THAT(said, testing::MatchesRegex(R"(answered "" missing \| player.secret.damaged scores \| )"
                                                    R"(Could not (open|read) player.secret: [^.]+\. It was set )"
                                                    R"(aside as player.secret.damaged\.)"))
                << NameOf(odd);
        }
    }
}

// The bound is 4 bytes: "old" fits with 3, and "newer" has 5. Refusing it at the write keeps the
// file one that a reader with the same bound can still read whole.
TEST_F(Storage, AWriteLongerThanItsReaderTakesIsRefusedAndLeavesTheFile) {
    // Whether each was refused.
    const std::function<bool()> writes[] = {
        [&] { return !files.Write("save", "newer", 4); },
        [&] {
            files.WriteLater("save", "newer", 4);
            // The outcome is asked for after the wait, as before it the write could still be
            // pending.
            files.WaitForWrites();
            return files.Outcome("save", files.LastWriteOf("save")) == WriteOutcome::Failed;
        },
        // Bytes made on the writer's thread.
        [&] {
            // How long these bytes are is known only once they are made, so this refusal cannot
            // come at the handing over.
            files.WriteLater(
                "save", [] { return std::string("newer"); }, 4, FileAccess::Default);
            files.WaitForWrites();
            return files.Outcome("save", files.LastWriteOf("save")) == WriteOutcome::Failed;
        },
    };
    for (const auto& write : writes) {
        ASSERT_TRUE(files.Write("save", "old", 4));
        // Lines of the round before would break the check for exactly one line.
        log.lines.clear();
        EXPECT_TRUE(write());
        EXPECT_EQ(OnDisk(files.PathOf("save")), "old");
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("save: its 5 bytes are more than the 4")));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

TEST_F(Storage, WritesGoInOrderAndOneNotBegunGivesWayToANewerOne) {
    std::binary_semaphore hasBegun(0);
    std::binary_semaphore mayGoOn(0);
    std::vector<std::string> opened;
    files.shouldFail = [&](FileStep step, std::string_view name) {
        // The name is noted at every opening, but only the very first one, of "a", holds the
        // writer. The second opening of "a" must go through, as nothing would release it.
        if (step == FileStep::Open && opened.emplace_back(name) == "a" && opened.size() == 1) {
            hasBegun.release();
            mayGoOn.acquire();
        }
        return false;
    };
    files.WriteLater("a", "a1", BOUND);
    hasBegun.acquire();
    // While "a1" is held, b1, c1, b2 and a2 are handed over. "b2" takes the place of "b1", which
    // has not begun, so "b" is opened once and before "c". "a1" has begun and cannot give way, so
    // "a2" becomes a write of its own at the end: a, b, c, a.
    files.WriteLater("b", "b1", BOUND);
    files.WriteLater("c", "c1", BOUND);
    files.WriteLater("b", "b2", BOUND);
    files.WriteLater("a", "a2", BOUND);
    // The writes handed over so far still run with the hook, as `opened` goes on to list them
    // after this line.
    files.shouldFail = nullptr;
    mayGoOn.release();
    files.WaitForWrites();
    EXPECT_THAT(opened, ElementsAre("a", "b", "c", "a"));
    for (const auto& [name, bytes] : {std::pair("a", "a2"), {"b", "b2"}, {"c", "c1"}})
        EXPECT_EQ(OnDisk(files.PathOf(name)), bytes);
}

TEST_F(Storage, TheSecretLandsBeforeEveryWriteHandedOverAfterItWhateverWaitsBeforeIt) {
    const std::string secretFile = FileSecretStore::FILE_NAME;
    // The secret, or its deletion, and whether its write fails.
    for (const auto& [secret, isFailing] : {std::pair("salt", false), {"", false}, {"salt", true}}) {
        SCOPED_TRACE(testing::Message() << '"' << secret << '"' << (isFailing ? ", failing" : ""));
        // Else a write of what the disk holds already would be left out.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry.path());
        std::binary_semaphore hasBegun(0);
        std::binary_semaphore mayGoOn(0);
        std::vector<std::string> changed;
        files.shouldFail = [&](FileStep step, std::string_view name) {
            // Opening stands for a write and `Remove` for a deletion, so one list shows the order
            // of both.
            if (step == FileStep::Open || step == FileStep::Remove)
                changed.emplace_back(name);
            if (name == "held" && step == FileStep::Open) {
                hasBegun.release();
                mayGoOn.acquire();
            }
            // As a full disk fails it: the look at what lies under the name works.
            return isFailing && name == secretFile && step != FileStep::Look;
        };
        files.WriteLater("held", "h", BOUND);
        hasBegun.acquire();
        // Waits in front of the secret and gives way to the write two lines below. That one must
        // not take over this place, or the new player's data would land before the secret.
        files.WriteLater("global.data", "the old player", BOUND);
        WriteSecretFile(files, secret);
        files.WriteLater("global.data", "the new player", BOUND);
        mayGoOn.release();
        files.WaitForWrites();
        files.shouldFail = nullptr;
        // "global.data" appears once, after the secret, in each round. A failed write of the
        // secret does not hold back the writes behind it.
        EXPECT_THAT(changed, ElementsAre("held", secretFile, "global.data"));
        EXPECT_EQ(OnDisk(files.PathOf("global.data")), "the new player");
        // There is a file only where a secret was given and its write worked; the log names the
        // file only in the round that fails.
        EXPECT_EQ(files.Exists(secretFile), *secret && !isFailing);
        EXPECT_EQ(std::ranges::any_of(
                      log.lines, [&](const std::string& line) { return line.find(secretFile) != std::string::npos; }),
                  isFailing);
        log.lines.clear();
    }
}

/// `AwaitOutcome` on a thread of its own, so that a wait that does not end fails the test within seconds rather than
/// holding it up. A new write of the file then ends the wait, as it ends one for every earlier number; should even that
/// not end it, the tests stop there.
WriteOutcome AwaitOrFail(Files& files, std::string_view name, std::uint64_t write) {
    constexpr std::chrono::seconds LONGEST_WAIT{5};
    std::packaged_task<WriteOutcome()> await([&] { return files.AwaitOutcome(name, write); });
    std::future<WriteOutcome> outcome = await.get_future();
    // Declared last, so it is joined first when the function returns, while the names that the
    // task refers to still exist.
    const std::jthread waiting(std::move(await));
    if (outcome.wait_for(LONGEST_WAIT) == std::future_status::ready)
        return outcome.get();
    const std::string stuck = fmt::format("The wait for write {} of {} has not ended", write, name);
    ADD_FAILURE() << stuck;
    // A hook still in place could fail the write that is meant to end the wait.
    files.shouldFail = nullptr;
    files.WriteLater(name, "ends the wait", Storage::BOUND);
    if (outcome.wait_for(LONGEST_WAIT) != std::future_status::ready) {
        std::fprintf(stderr, "%s, not even after a later write of the file\n", stuck.c_str());
        // Returning would join the stuck thread in its destructor and hang the tests for good.
        std::abort();
    }
    (void)outcome.get();
    // No caller expects `Pending`, so the comparison there fails as well.
    return WriteOutcome::Pending;
}

// A write number counts for the file's write of that number or the next one; waiting for one that no write of the file
// handed over can end answers at once.
TEST_F(Storage, AWaitForAWriteOutcomeEndsForEveryNumber) {
    // Numbers run through all files together: "a" gets 1, "b" 2 and "c" 3.
    files.WriteLater("a", "a1", BOUND);
    files.WriteLater("b", "b1", BOUND);
    files.shouldFail = [](FileStep step, std::string_view name) { return step == FileStep::Write && name == "c"; };
    files.WriteLater("c", "c1", BOUND);
    // For "b", 1 stands for its next write, number 2, which lands. For "a", 2 is past its last
    // write, so there is nothing to wait for, and the answer is `Failed`; so it is for "c" with 4
    // and for "d", which was never written. "c" with 3 fails through the hook.
    const struct {
        std::string_view name;
        std::uint64_t write;
        WriteOutcome outcome;
    } cases[] = {
        {"a", 0, WriteOutcome::Landed}, {"a", 1, WriteOutcome::Landed}, {"b", 1, WriteOutcome::Landed},
        {"a", 2, WriteOutcome::Failed}, {"c", 3, WriteOutcome::Failed}, {"c", 4, WriteOutcome::Failed},
        {"d", 1, WriteOutcome::Failed},
    };
    for (const auto& [name, write, outcome] : cases)
        EXPECT_EQ(AwaitOrFail(files, name, write), outcome) << name << " " << write;
}

TEST_F(Storage, EveryOtherCallAboutAFileWaitsForItsWrite) {
    // Long enough that a write is likely to be still under way when the next call about the file
    // comes.
    const std::string large(4'000'000, 'x');
    ASSERT_TRUE(files.Write("old", "old", BOUND));
    files.WriteLater("read", large, BOUND);
    EXPECT_EQ(files.Read("read", BOUND).bytes, large);
    files.WriteLater("exists", large, BOUND);
    EXPECT_TRUE(files.Exists("exists"));
    files.WriteLater("written", large, BOUND);
    // Without the wait, the longer write could land after this one and replace it. In the same way
    // a deleted file could come back.
    ASSERT_TRUE(files.Write("written", "later", BOUND));
    files.WriteLater("deleted", large, BOUND);
    ASSERT_TRUE(files.Delete("deleted"));
    files.WriteLater("renamed", large, BOUND);
    ASSERT_TRUE(files.Rename("renamed", "moved"));
    // Here the pending write is of the name that the rename goes to, rather than of the one it
    // takes away.
    files.WriteLater("old", large, BOUND);
    ASSERT_TRUE(files.Rename("moved", "old"));

    files.WaitForWrites();
    EXPECT_EQ(OnDisk(files.PathOf("written")), "later");
    EXPECT_FALSE(std::filesystem::exists(files.PathOf("deleted")));
    EXPECT_EQ(OnDisk(files.PathOf("old")), large);
    EXPECT_FALSE(std::filesystem::exists(files.PathOf("moved")));
}

// A write of the bytes that the file's last write left there, which landed, lands without touching the disk, as the
// disk holds them already. Whatever changed the file since, or a write of it that failed, makes it a write again.
TEST_F(Storage, AWriteOfTheBytesThatLandedLastLandsWithoutTouchingTheDisk) {
    namespace fs = std::filesystem;
    const auto put = [](const fs::path& path, std::string_view bytes) { std::ofstream(path) << bytes; };
    const struct {
        std::string_view meanwhile;
        std::function<void(Files& files)> change;
        bool isWritten;
        FileAccess access = FileAccess::Default;
    } cases[] = {
        {"nothing", [](Files&) {}, false},
        {"a read and a copy set aside", [](Files& files) { (void)files.SetAside("save", "copied", BOUND); }, false},
        {"a write of the game's that failed",
         [](Files& files) {
             // The file still holds "same" after this, but the last write of it did not land, so
             // the next one may not be left out.
             files.shouldFail = [](FileStep step, std::string_view) { return step == FileStep::Rename; };
             files.WriteLater("save", "failed", BOUND);
             files.WaitForWrites();
             files.shouldFail = nullptr;
         },
         true},
        {"a write of the game's at once", [](Files& files) { ASSERT_TRUE(files.Write("save", "same", BOUND)); }, true},
        {"a deletion", [](Files& files) { ASSERT_TRUE(files.Delete("save")); }, true},
        {"a move aside", [](Files& files) { (void)files.SetAside("save", "moved"); }, true},
        {"the same bytes put back by another program",
         [&](Files& files) {
             // The bytes are equal, but it is a new file that the game did not write.
             fs::remove(files.PathOf("save"));
             put(files.PathOf("save"), "same");
         },
         true},
        {"other bytes of the same size, and the old time",
         [&](Files& files) {
             // "else" has four bytes as "same" has, and the time is put back, so size and time of
             // change together are not enough to know the file by.
             const auto time = fs::last_write_time(files.PathOf("save"));
             put(files.PathOf("save"), "else");
             fs::last_write_time(files.PathOf("save"), time);
         },
         true},
        {"a link that leads elsewhere now",
         [&](Files& files) {
             // Reading "save" would give the right bytes here too, through the link, and still the
             // write must be made.
             put(files.PathOf("elsewhere"), "same");
             fs::remove(files.PathOf("save"));
             fs::create_symlink("elsewhere", files.PathOf("save"));
         },
         true},
        {"nothing, but the write is owner-only", [](Files&) {}, true, FileAccess::OwnerOnly},
    };
    for (const auto& [meanwhile, change, isWritten, access] : cases) {
        SCOPED_TRACE(meanwhile);
        for (const auto& entry : fs::directory_iterator(folder.path()))
            fs::remove(entry.path());
        files.WriteLater("save", "same", BOUND);
        files.WaitForWrites();
        // Run before the counting hook is set, so that renames made by the change itself are not
        // counted.
        change(files);
        int renames = 0;
        files.shouldFail = [&](FileStep step, std::string_view) {
            // A write that reaches the disk puts its file in place with one rename, so the count
            // tells whether there was one.
            renames += step == FileStep::Rename ? 1 : 0;
            return false;
        };
        files.WriteLater("save", "same", BOUND, access);
        files.WaitForWrites();
        files.shouldFail = nullptr;
        EXPECT_EQ(renames, isWritten ? 1 : 0);
        // A write that was left out has an outcome like any other, so whoever waits for it sees it
        // landed.
        EXPECT_EQ(files.Outcome("save", files.LastWriteOf("save")), WriteOutcome::Landed);
        EXPECT_EQ(files.Read("save", BOUND).bytes, "same");
        if (access == FileAccess::OwnerOnly) {
            EXPECT_EQ(fs::status(files.PathOf("save")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        }
    }
}

TEST_F(Storage, APauseAQuitAndTheEndOfTheFilesLeaveEverythingWritten) {
    struct SavingApp final : App {
        void RunFrame() override {}
        Scene scene() override { return {}; }
        // Four million bytes, so that a pause that did not wait would probably return before they
        // are on the disk.
        void HandlePause() override { Files::Get().WriteLater("paused", std::string(4'000'000, 'p'), BOUND); }
        void HandleResume() override {}
        void HandleQuit() override { Files::Get().WriteLater("quit", std::string(4'000'000, 'q'), BOUND); }
        void OpenLink(const std::string&) override {}
    };
    files.shouldWaitForDisk = true;
    {
        Lifecycle lifecycle([] { return std::make_unique<SavingApp>(); });
        lifecycle.Pause();
        // Read past `files`, whose own `Read` would wait for the write and hide a pause that did
        // not.
        EXPECT_EQ(OnDisk(files.PathOf("paused")).size(), 4'000'000u);
        lifecycle.Resume();
        lifecycle.Quit();
        EXPECT_EQ(OnDisk(files.PathOf("quit")).size(), 4'000'000u);
    }
    {
        // A second `Files` on the same folder. The closing brace ends it with its write just
        // handed over, and its end must wait for that.
        Files more(folder.path());
        more.WriteLater("ended", std::string(4'000'000, 'e'), BOUND);
    }
    EXPECT_EQ(OnDisk(files.PathOf("ended")).size(), 4'000'000u);
}

// The game goes on adding to the analytics log while the writer copies it, on its own thread, and each copy is whole.
TEST_F(Storage, TheAnalyticsLogTakesEventsWhileTheWriterCopiesIt) {
    LocalAnalytics analytics(files);
    const auto lines = [](int count) {
        std::string text;
        for (int i = 0; i < count; i++)
            text += fmt::format("name=Count number={}\n", i);
        return text;
    };
    std::binary_semaphore hasBegun(0);
    std::binary_semaphore mayGoOn(0);
    files.shouldFail = [&](FileStep step, std::string_view name) {
        if (step == FileStep::Open && name == "held") {
            hasBegun.release();
            mayGoOn.acquire();
        }
        return false;
    };
    files.WriteLater("held", "h", BOUND);
    hasBegun.acquire();
    Analytics::Send("Count", {{"number", 0}});
    // Hands the log to the writer, which is held at the file before it, so the copy is made while
    // the loop below adds events.
    for (BackgroundWork* work : BackgroundWork::all()) {
        work->HandlePause();
        work->Flush();
    }
    files.shouldFail = nullptr;
    // The writer comes to the log after the held write, while these are added.
    mayGoOn.release();
    constexpr int COUNT = 2000;
    for (int i = 1; i < COUNT; i++)
        Analytics::Send("Count", {{"number", i}});
    files.WaitForWrites();
    // Short messages, since the log is long.
    const std::string copied = OnDisk(files.PathOf(LocalAnalytics::FILE_NAME));
    // How many events the copy caught depends on timing. Its count of line ends, n, is taken, and
    // the text must be exactly the first n events: no half line, no gap, none out of order.
    EXPECT_TRUE(copied == lines(static_cast<int>(std::ranges::count(copied, '\n')))) << copied.substr(0, 80);

    // Writes what came after the first copy, so now all 2000 events must be there.
    FlushAndSettle();
    const std::string last = OnDisk(files.PathOf(LocalAnalytics::FILE_NAME));
    EXPECT_TRUE(last == lines(COUNT)) << last.size() << " bytes, ending "
                                      << last.substr(last.size() - std::min<std::size_t>(last.size(), 20));
}

TEST_F(Storage, AFailedWriteIsLoggedOnceAndTheStoreTriesAgain) {
    KeyValueStore store(files);
    const auto failing = [](FileStep step, std::string_view) { return step == FileStep::Write; };
    store.SetString("a", "1");
    files.shouldFail = failing;
    FlushAndSettle();
    files.shouldFail = nullptr;
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(KeyValueStore::FILE_NAME)));
    EXPECT_FALSE(files.Exists(KeyValueStore::FILE_NAME));

    // Not in every frame, while the disk is full.
    for (int flush = 0; flush < 300; flush++)
        FlushAndSettle();
    // The 300 flushes after the failure write nothing, and the next one, the 301st, tries again.
    EXPECT_FALSE(files.Exists(KeyValueStore::FILE_NAME));
    FlushAndSettle();
    EXPECT_EQ(KeyValueStore(files).GetString("a"), "1");

    // A change after a failure is written at once.
    store.SetString("a", "2");
    files.shouldFail = failing;
    FlushAndSettle();
    files.shouldFail = nullptr;
    // This change spares the store the wait of 300 flushes: the next flush writes, and "a" from
    // the failed write lands with it.
    store.SetString("b", "3");
    FlushAndSettle();
    EXPECT_EQ(KeyValueStore(files).GetString("a"), "2");
    EXPECT_THAT(log.lines, testing::SizeIs(2));
}

TEST_F(Storage, TheStoreKeepsValuesAndTheirTypes) {
    KeyValueStore store(files);
    store.SetInt("int", -3);
    // A whole number on purpose: it must come back as a float. Asked for as an int, it counts as
    // absent, and the caller's 7 is returned.
    store.SetFloat("float", 2);
    store.SetString("string", "\"é\n");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    files.shouldFail = [](FileStep, std::string_view) { return true; };
    // A failed save must not mark the changes as saved, or the next `Save` would have nothing to
    // write.
    EXPECT_FALSE(store.Save());
    files.shouldFail = nullptr;
    ASSERT_TRUE(store.Save());

    KeyValueStore reloaded(files);
    EXPECT_EQ(reloaded.GetInt("int"), -3);
    EXPECT_EQ(reloaded.GetFloat("float"), 2);
    EXPECT_EQ(reloaded.GetString("string"), "\"é\n");
    EXPECT_EQ(reloaded.GetInt("float", 7), 7);
    EXPECT_FALSE(reloaded.HasKey("gone"));
    reloaded.DeleteAll();
    // The deletion reaches the file through this save, as a store made anew shows.
    ASSERT_TRUE(reloaded.Save());
    EXPECT_FALSE(KeyValueStore(files).HasKey("int"));
}

TEST_F(Storage, AStringSetLaterIsMadeOnceWhenFirstNeeded) {
    KeyValueStore store(files);
    int makings = 0;
    store.SetStringLater("later", [&makings] {
        makings++;
        return std::string("\"made\"");
    });
    EXPECT_EQ(makings, 0);
    FlushAndSettle();
    EXPECT_EQ(makings, 1) << "The file needed it";
    EXPECT_EQ(store.GetString("later"), "\"made\"");
    EXPECT_EQ(KeyValueStore(files).GetString("later"), "\"made\"");

    // One set later and never needed costs nothing, and a plain value takes its place.
    store.SetStringLater("later", [&makings] { return std::string(makings++, 'x'); });
    store.SetString("later", "plain");
    FlushAndSettle();
    // Still 1 from the first half: the second maker would have raised it to 2.
    EXPECT_EQ(makings, 1);
    EXPECT_EQ(KeyValueStore(files).GetString("later"), "plain");
}

TEST_F(Storage, AnUnreadableStoreIsSetAside) {
    // Cut off in the middle of a name. The value of "a" before it is whole, yet nothing is taken
    // from such a file, and its bytes are kept under the other name.
    ASSERT_TRUE(files.Write(KeyValueStore::FILE_NAME, R"({"a": 1, "b)", BOUND));
    EXPECT_FALSE(KeyValueStore(files).HasKey("a"));
    EXPECT_EQ(files.Read("preferences.json.damaged", BOUND).bytes, R"({"a": 1, "b)");
}

TEST(Settings, TheExampleAndAMissingFileGiveTheDefaults) {
    const LogCapture log;
    const std::filesystem::path example = VIVAR_SOURCE_DIR "/settings.example.toml";
    // A missing file gives the defaults as well, so without this check a wrong path to the example
    // would pass unseen.
    ASSERT_TRUE(std::filesystem::exists(example));
    EXPECT_EQ(LoadSettings(example), SettingValues());
    EXPECT_EQ(LoadSettings("/no/such/file"), SettingValues());
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST(Settings, ReadsValuesAndNamesMistakes) {
    const LogCapture log;
    // An unknown name is only logged, and the values around it hold. A broken line, a wrong type
    // or an unknown choice throws instead.
    const SettingValues values = ParseSettings("online.secret = 's'\nstand_ins.ads = 'skip'\nonline.typo = 1");
    EXPECT_EQ(values.online.secret, "s");
    EXPECT_EQ(values.standIns.ads, SettingValues::Ads::Skip);
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("online.typo")));

    const std::pair<const char*, const char*> mistakes[] = {
        {"\n[online", "settings:2:"},
        {"online.secret = 5", "online.secret must be a text"},
        {"stand_ins.ads = 'maybe'", "one of ask, finish, skip, off"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { ParseSettings(mistake.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
}

TEST(WallClock, ParsesTimesAndStepsWithoutDrift) {
    // Ticks are counted from the start of the year 1.
    EXPECT_EQ(ParseUtcTime("0001-01-01T00:00:00Z"), 0);
    EXPECT_EQ(ParseUtcTime("2031-03-04T12:00:00Z"), SteppedClock::DEFAULT_START);
    // Nothing, a day that 2031 lacks as it is no leap year, an hour past 23, and a time without
    // its "T" and "Z".
    for (const char* bad : {"", "2031-02-29T12:00:00Z", "2031-03-04T24:00:00Z", "2031-03-04 12:00:00"})
        EXPECT_EQ(ParseUtcTime(bad), std::nullopt) << bad;

    SteppedClock clock(0);
    // Sixty frames must make exactly one second. Adding a rounded step per frame would drift
    // wherever a second's ticks do not divide by 60.
    for (int frame = 0; frame < 60; frame++)
        clock.AdvanceFrame();
    EXPECT_EQ(clock.utcTicks(), WallClock::TICKS_PER_SECOND);
    // Far beyond what a 64-bit count can hold; the clock stops at 0 instead of wrapping round.
    clock.Advance(-1e30);
    EXPECT_EQ(clock.utcTicks(), 0);
}

TEST(WallClock, TakesTheLocalOffsetFromTheSystem) {
    const char* zone = std::getenv("TZ");
    // Copied, as the text that `getenv` points to may change once the variable is set below.
    const std::string previous = zone ? zone : "";
    // In `TZ` the sign counts westward, the reverse of the offset: "XST-5:30" is 5 hours and 30
    // minutes ahead of UTC, so 330 minutes, and "XST5" is 300 behind.
    const std::pair<const char*, std::int64_t> zones[] = {{"UTC0", 0}, {"XST-5:30", 330}, {"XST5", -300}};
    for (const auto& [name, minutes] : zones) {
        setenv("TZ", name, 1);
        tzset();
        EXPECT_EQ(SystemClock().localOffset(), minutes * 60 * WallClock::TICKS_PER_SECOND) << name;
    }
    // A variable that was not set is removed again, as an empty one is not the same.
    zone ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(Resources, AreReadInPiecesOrWholeAndTellWhatIsMissing) {
    TemporaryFolder folder;
    const std::string bytes = "RIFF" + std::string(1000, 'x') + "end";
    std::ofstream(folder.path() / "clip.wav", std::ios::binary) << bytes;
    const Resources resources(folder.path());

    const auto read = resources.Open("clip.wav");
    // The file has 4 + 1000 + 3 = 1007 bytes. Steps of 300 reach 300, 600, 900 and then the end,
    // so the fourth returns true; the count starts at 1 for that last step, which the loop does
    // not count.
    int steps = 1;
    while (!read->Step(300))
        steps++;
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(read->Finish(), bytes);

    const auto started = resources.Open("clip.wav");
    // `Finish` reads whatever the steps have left, here all but the first 10 bytes.
    started->Step(10);
    EXPECT_EQ(started->Finish(), bytes);
    EXPECT_EQ(resources.Read("clip.wav"), bytes);

    // A missing file is done at the first step, so a loop like the one above ends, and `Finish` is
    // what tells that there is nothing.
    EXPECT_TRUE(resources.Open("missing.wav")->Step(300));
    EXPECT_EQ(resources.Open("missing.wav")->Finish(), std::nullopt);
    EXPECT_EQ(resources.Read("missing.wav"), std::nullopt);
}

TEST(Resources, AreFoundInstalledBesideTheProgramOrElseInItsBuildFolder) {
    const TemporaryFolder folder;
    const std::filesystem::path installed = folder.path() / "share" / "games" / "groovavivar" / "assets";
    const std::filesystem::path inDataFolder = folder.path() / "share" / "groovavivar" / "assets";
    // Eight layouts, in the order of the eight places expected at the end.
    const std::function<void()> layouts[] = {
        [&] { std::filesystem::create_directories(installed); },
        // Where an earlier install left them, in the default folder of the saved park, they are never read.
        [&] { std::filesystem::create_directories(inDataFolder); },
        [] {},
        [&] { std::ofstream(installed) << "no folder"; },
        [&] { std::filesystem::create_symlink(installed.filename(), installed); },
        // What lies in a folder that may not be searched is not there for the program.
        [&] {
            std::filesystem::create_directories(installed);
            std::filesystem::permissions(installed.parent_path(), std::filesystem::perms::none);
        },
        [&] { std::filesystem::create_directories(folder.path() / "assets"); },
        // A build folder whose assets are not there yet.
        [&] { std::ofstream(folder.path() / "CMakeCache.txt") << "# a build"; },
    };
    std::vector<std::string> found;
    for (const auto& layout : layouts) {
        // Made before each layout, since some put a file or a link straight into this folder.
        std::filesystem::create_directories(installed.parent_path());
        layout();
        found.push_back(InChild([&] {
            BecomeAPlayer(folder.path());
            // Nothing is ever put at the program's path; the places are worked out from it.
            return Resources::FindAssets(folder.path() / "bin" / "groovavivar")
                .lexically_relative(folder.path())
                .string();
        }));
        // One layout takes away the rights to this folder, and without them back its removal would
        // fail for a user other than root.
        std::filesystem::permissions(installed.parent_path(), std::filesystem::perms::owner_all);
        for (const char* made : {"share", "assets", "CMakeCache.txt"})
            std::filesystem::remove_all(folder.path() / made);
    }
    // Where none are found, the start names the place where an install lays them, or in a build folder its own.
    const std::string none = "share/games/groovavivar/assets";
    EXPECT_THAT(found, ElementsAre("share/games/groovavivar/assets", none, none, none, none, none, "assets", "assets"));
}

} // namespace
} // namespace platform
