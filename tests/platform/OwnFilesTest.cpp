#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// A user who is neither this one nor nobody, for a file of someone else's.
constexpr uid_t STRANGER = 65533;

constexpr sock_filter ALLOW = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);

/// From now on, in this thread, the system call of that number fails with `error` without running where `refusing`, a
/// test of its arguments, goes on to its end; it allows the call on its own. False where that cannot be arranged.
bool RefuseSystemCallWhere(long number, int error, std::initializer_list<sock_filter> refusing) {
#if defined(__x86_64__)
    constexpr std::uint32_t ARCH = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t ARCH = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ARCH, 1, 0),
        ALLOW,
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 1, 0),
        ALLOW,
    };
    program.insert(program.end(), refusing);
    program.push_back(
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)));
    const sock_fprog filter = {.len = static_cast<unsigned short>(program.size()), .filter = program.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

/// From now on, in this thread, the system call of that number fails with `error` without running, while its first
/// argument lies in [from, to). False where that cannot be arranged.
bool RefuseSystemCall(long number, int error, std::uint32_t from = 0, std::uint32_t to = UINT32_MAX) {
    return RefuseSystemCallWhere(number, error,
                                 {
                                     // The low half of the first argument, on a little-endian machine.
                                     BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
                                     BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, from, 1, 0),
                                     ALLOW,
                                     BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, to, 0, 1),
                                     ALLOW,
                                 });
}

/// From now on, in this thread, an open that asks for a file without a name fails with `error`, as on a file system
/// that makes none. False where that cannot be arranged.
bool RefuseUnnamedFiles(int error) {
    return RefuseSystemCallWhere(
        SYS_openat, error,
        {
            // The flags, whose bit that asks for no name is in their low half.
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
            BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, static_cast<std::uint32_t>(O_TMPFILE & ~O_DIRECTORY), 1, 0),
            ALLOW,
        });
}

/// A data folder, and another one where a link of its file may lead.
struct OwnFiles : testing::Test {
    static constexpr std::size_t BOUND = 1 << 20;

    OwnFiles() { files.shouldWaitForDisk = false; }

    static std::string OnDisk(const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    static void Put(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    void Empty() {
        for (const fs::path& in : {folder.path(), other.path()}) {
            for (const auto& entry : fs::directory_iterator(in))
                fs::remove_all(entry.path());
        }
    }

    /// Everything in both folders: its kind, mode, links, owner if asked, and its bytes or where it leads.
    std::map<std::string, std::string> Everything(bool withOwners = true) const {
        std::map<std::string, std::string> found;
        for (const fs::path& in : {folder.path(), other.path()}) {
            for (const auto& entry :
                 fs::recursive_directory_iterator(in, fs::directory_options::skip_permission_denied)) {
                struct stat status = {};
                ::lstat(entry.path().c_str(), &status);
                const std::string held = entry.is_symlink()        ? fs::read_symlink(entry.path()).string()
                                         : S_ISREG(status.st_mode) ? OnDisk(entry.path())
                                                                   : "";
                found[entry.path().lexically_relative(folder.path())] =
                    fmt::format("{:o} {} {} {}", status.st_mode, withOwners ? status.st_uid : 0, status.st_nlink, held);
            }
        }
        return found;
    }

    /// Where the file "save" lies: in the folder, or where a link of that name leads.
    fs::path PlaceSave(bool isLinked) {
        if (!isLinked)
            return folder.path() / "save";
        fs::create_symlink(other.path() / "park", folder.path() / "save");
        return other.path() / "park";
    }

    TemporaryFolder folder;
    TemporaryFolder other;
    Files files{folder.path()};
    LogCapture log;
};

// A write's temporary file is its own, whatever lies beside the file: what lies under any other name stays as it was.
// Only what a killed write left goes: a regular file of this user's under a name of the form that a write gives.
TEST_F(OwnFiles, AWriteTakesATemporaryFileOfItsOwnAndDeletesOnlyWhatKilledWritesLeft) {
    const std::pair<const char*, std::function<void(const fs::path& save)>> beside[] = {
        {"a folder at save.tmp", [](const fs::path& save) { fs::create_directories(save.string() + ".tmp/inside"); }},
        {"the player's save.tmp", [](const fs::path& save) { Put(save.string() + ".tmp", "the player's"); }},
        {"a link at save.tmp", [](const fs::path& save) { fs::create_symlink(save, save.string() + ".tmp"); }},
        {"a pipe at save.tmp",
         [](const fs::path& save) { ASSERT_EQ(::mkfifo((save.string() + ".tmp").c_str(), 0600), 0); }},
        {"a file of mode 0 at save.tmp",
         [](const fs::path& save) {
             Put(save.string() + ".tmp", "closed");
             fs::permissions(save.string() + ".tmp", fs::perms::none);
         }},
        // As a write names its temporary file, but no file that a write of the game leaves.
        {"a folder of a write's name",
         [](const fs::path& save) { fs::create_directories(save.string() + ".abcd1234.tmp/inside"); }},
        {"a link of a write's name",
         [](const fs::path& save) { fs::create_symlink(save, save.string() + ".abcd1234.tmp"); }},
        {"a file of a write's name, linked elsewhere too",
         [](const fs::path& save) {
             Put(save.parent_path() / "mine", "the player's");
             fs::create_hard_link(save.parent_path() / "mine", save.string() + ".abcd1234.tmp");
         }},
        {"a file of another name", [](const fs::path& save) { Put(save.string() + ".abcd1234.tmpx", "the player's"); }},
    };
    for (const bool isLinked : {false, true}) {
        for (const auto& [what, make] : beside) {
            SCOPED_TRACE(fmt::format("{}{}", what, isLinked ? ", beside the file that a link leads to" : ""));
            Empty();
            const fs::path save = PlaceSave(isLinked);
            Put(save, "old");
            make(save);
            const std::map<std::string, std::string> before = Everything();
            // What killed writes of it left, and of another file.
            Put(save.string() + ".Ab3dEf9h.tmp", "killed");
            Put(save.string() + ".00000000.tmp", "killed");
            Put(save.parent_path() / "else.Ab3dEf9h.tmp", "killed");
            // They go at the first write of a run.
            Files run(folder.path());
            run.shouldWaitForDisk = false;
            ASSERT_TRUE(run.Write("save", "new", BOUND));
            std::map<std::string, std::string> after = Everything();
            EXPECT_EQ(OnDisk(save), "new");
            EXPECT_EQ(after.erase(fs::path(save.parent_path() / "else.Ab3dEf9h.tmp").lexically_relative(folder.path())),
                      1u);
            after[fs::path(save).lexically_relative(folder.path())] =
                before.at(fs::path(save).lexically_relative(folder.path()));
            EXPECT_EQ(after, before);
        }
    }
}

// What killed writes left goes at the first write of a run of each file, beside the data folder's file or the file
// that a link leads to, and a run lists each folder once; one that could not be listed is listed again at the next
// write. What is left under such a name during the run stays until the next run.
TEST_F(OwnFiles, WhatKilledWritesLeftGoesAtTheFirstWriteOfARunAndEachFolderIsListedOnce) {
    const fs::path mine = folder.path() / "mine";
    const fs::path linked = PlaceSave(true);
    Put(linked, "park");
    const auto leftovers = [&] {
        std::vector<bool> there;
        for (const fs::path& file : {mine, linked})
            there.push_back(fs::exists(file.string() + ".Ab3dEf9h.tmp"));
        return there;
    };
    const auto leave = [&] {
        for (const fs::path& file : {mine, linked})
            Put(file.string() + ".Ab3dEf9h.tmp", "killed");
    };
    leave();
    for (const bool isListingFailing : {false, true}) {
        SCOPED_TRACE(isListingFailing ? "the first listing fails" : "every listing works");
        std::map<std::string, int> listings;
        Files run(folder.path());
        run.shouldWaitForDisk = false;
        run.shouldFail = [&](FileStep step, std::string_view name) {
            return step == FileStep::List && listings[std::string(name)]++ == 0 && isListingFailing && name == "mine";
        };
        // Each write of other bytes, so that none is left out as one that the disk holds already.
        auto write = [&, written = 0]() mutable {
            const std::string bytes = fmt::format("write {}", ++written);
            ASSERT_TRUE(run.Write("mine", bytes, BOUND));
            run.WriteLater("save", bytes, BOUND);
            run.WaitForWrites();
        };
        write();
        EXPECT_THAT(leftovers(), ElementsAre(isListingFailing, false));
        write();
        EXPECT_THAT(leftovers(), ElementsAre(false, false));
        leave();
        write();
        write();
        EXPECT_THAT(leftovers(), ElementsAre(true, true));
        EXPECT_EQ(listings, (std::map<std::string, int>{{"mine", isListingFailing ? 2 : 1}, {"save", 1}}));
    }
}

// In a folder that all may write to and where only owners delete, like /tmp, another user's file under the name that
// a write once took blocks no write. Nor does a write of a user who may delete it, root here, take another user's file
// under the name that a write gives for what a killed write left.
TEST_F(OwnFiles, AnotherUsersFileInASharedFolderBlocksNoWrite) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can leave a file of another user's";
    fs::permissions(folder.path(), fs::perms::all | fs::perms::sticky_bit);
    for (const char* name : {"save.tmp", "save.abcd1234.tmp"}) {
        Put(folder.path() / name, "the stranger's");
        ASSERT_EQ(::chown((folder.path() / name).c_str(), STRANGER, STRANGER), 0);
    }
    const std::string said = InChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            return std::string("could not become nobody");
        const FileResult first = files.Write("save", "first", BOUND);
        const FileResult second = files.Write("save", "second", BOUND);
        return fmt::format("{} {} {}", first ? "landed" : first.error, second ? "landed" : second.error,
                           OnDisk(folder.path() / "save"));
    });
    EXPECT_EQ(said, "landed landed second");
    ASSERT_TRUE(files.Write("save", "third", BOUND));
    for (const char* name : {"save.tmp", "save.abcd1234.tmp"})
        EXPECT_EQ(OnDisk(folder.path() / name), "the stranger's") << name;
}

// A save keeps its owner and its mode; an owner-only file, the secret or the store, becomes the player's own, of mode
// 0600, whoever had it and whatever others could do with it before.
TEST_F(OwnFiles, TheReplacedFileKeepsItsModeAndOwnerAndAnOwnerOnlyFileBecomesThePlayers) {
    // The mode before, and after a write.
    const struct {
        mode_t before;
        mode_t after;
    } modes[] = {{0600, 0600}, {0640, 0640}, {0644, 0644}, {0664, 0664}, {0400, 0600}, {0000, 0600}, {0755, 0755}};
    // As root, the file of another user stays theirs.
    const uid_t owner = ::geteuid() == 0 ? STRANGER : ::geteuid();
    const gid_t group = ::geteuid() == 0 ? STRANGER : ::getegid();
    for (const bool isLinked : {false, true}) {
        for (const auto& [before, after] : modes) {
            for (const FileAccess access : {FileAccess::Default, FileAccess::OwnerOnly}) {
                const bool isOwnerOnly = access == FileAccess::OwnerOnly;
                SCOPED_TRACE(fmt::format("{:04o}{}{}", before, isOwnerOnly ? ", owner-only" : "",
                                         isLinked ? ", through a link" : ""));
                Empty();
                const fs::path save = PlaceSave(isLinked);
                Put(save, "old");
                ASSERT_EQ(::chown(save.c_str(), owner, group), 0);
                ASSERT_EQ(::chmod(save.c_str(), before), 0);
                ASSERT_TRUE(files.Write("save", "new", BOUND, access));
                struct stat status = {};
                ASSERT_EQ(::stat(save.c_str(), &status), 0);
                EXPECT_EQ(OnDisk(save), "new");
                EXPECT_EQ(status.st_mode & 07777, isOwnerOnly ? 0600 : after);
                EXPECT_EQ(status.st_uid, isOwnerOnly ? ::geteuid() : owner);
                if (!isOwnerOnly) {
                    EXPECT_EQ(status.st_gid, group);
                }
            }
        }
    }
    // A new file: an owner-only one is so from the start.
    Empty();
    ASSERT_TRUE(files.Write("secret", "new", BOUND, FileAccess::OwnerOnly));
    EXPECT_EQ(fs::status(folder.path() / "secret").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// No set-aside replaces what lies under the name it takes, not even a link that leads nowhere or into a folder that may
// not be searched, whether or not the file system can refuse a rename that would replace.
TEST_F(OwnFiles, ASetAsideReplacesNothing) {
    const fs::path closed = folder.path() / "closed";
    const std::pair<const char*, std::function<void(const fs::path& aside)>> earlier[] = {
        {"a file", [](const fs::path& aside) { Put(aside, "earlier"); }},
        {"a link that leads nowhere", [](const fs::path& aside) { fs::create_symlink("nowhere", aside); }},
        {"a link to itself", [](const fs::path& aside) { fs::create_symlink(aside.filename(), aside); }},
        {"a link into a folder that may not be searched",
         [&](const fs::path& aside) {
             fs::create_directories(closed);
             Put(closed / "earlier", "earlier");
             fs::create_symlink(closed / "earlier", aside);
         }},
    };
    for (const bool canRefuse : {true, false}) {
        for (const bool isCopied : {false, true}) {
            for (const auto& [what, make] : earlier) {
                SCOPED_TRACE(fmt::format("earlier {}, {}{}", what, isCopied ? "copied" : "moved",
                                         canRefuse ? "" : ", on a file system that cannot refuse"));
                Empty();
                Put(folder.path() / "save", "damaged");
                make(folder.path() / "save.damaged");
                Put(folder.path() / "save.damaged.2", "earlier");
                std::map<std::string, std::string> before = Everything(false);
                const bool isClosing = fs::exists(fs::symlink_status(closed));
                const fs::perms open = isClosing ? fs::status(closed).permissions() : fs::perms::none;
                const std::string said = InChild([&] {
                    // As a player, for whom a folder of mode 0 may not be searched.
                    BecomeAPlayer(folder.path());
                    if (fs::exists(fs::symlink_status(closed)))
                        fs::permissions(closed, fs::perms::none);
                    if (!canRefuse && !RefuseSystemCall(SYS_renameat2, EINVAL))
                        return std::string("could not refuse renameat2");
                    const FileResult kept =
                        files.SetAside("save", "damaged", isCopied ? std::optional(BOUND) : std::nullopt);
                    return fmt::format("{} | {}", kept ? "kept" : kept.error, fmt::join(log.lines, " "));
                });
                // As it was made, whatever the umask, so that the folders' modes compare equal.
                if (isClosing)
                    fs::permissions(closed, open);
                EXPECT_EQ(said, "kept | damaged. It was set aside as save.damaged.3.");
                std::map<std::string, std::string> after = Everything(false);
                EXPECT_EQ(OnDisk(folder.path() / "save.damaged.3"), "damaged");
                EXPECT_EQ(after.erase("save.damaged.3"), 1u);
                if (!isCopied)
                    before.erase("save");
                EXPECT_EQ(after, before);
            }
        }
    }
}

// Where the file system makes no file without a name, as a network's or an old disk's, the start looks for a file that
// can be made in the data folder with one of a name that no other file holds, and deletes it at once: the start goes
// on, or names why nothing can be made there.
TEST_F(OwnFiles, WithoutUnnamedFilesTheStartLooksWithAFileOfAName) {
    const fs::path data = other.path() / "data";
    for (const int refusal : {EOPNOTSUPP, EISDIR}) {
        for (const bool isWritable : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", std::strerror(refusal), isWritable ? "writable" : "read-only"));
            Empty();
            fs::create_directory(data);
            fs::permissions(data, isWritable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_exec);
            const std::string said = InChild([&] {
                BecomeAPlayer(other.path());
                if (!RefuseUnnamedFiles(refusal))
                    return std::string("could not refuse files without a name");
                try {
                    const Files started(data);
                } catch (const std::runtime_error& error) {
                    return std::string(error.what());
                }
                return fmt::format("started, leaving {} files", std::distance(fs::directory_iterator(data), {}));
            });
            fs::permissions(data, fs::perms::owner_all);
            EXPECT_EQ(said, isWritable ? "started, leaving 0 files"
                                       : fmt::format("Could not create a file in {}: {}", data.string(),
                                                     std::strerror(EACCES)));
        }
    }
}

// On this system a close that a signal broke off has closed the file: a second try fails, and must not be made.
TEST_F(OwnFiles, AWriteWhoseCloseASignalBrokeOffLands) {
    const std::string said = InChild([&] {
        // Every file that the write closes, but not those of the test.
        if (!RefuseSystemCall(SYS_close, EINTR, 3, 1024))
            return std::string("could not break off close");
        const FileResult written = files.Write("save", "new", BOUND);
        return written ? OnDisk(folder.path() / "save") : written.error;
    });
    EXPECT_EQ(said, "new");
}

// Where the file system refuses a rename that may not replace, a set-aside replaces nothing that comes under the name
// it takes between a look and the move: it gives the file a second name, which refuses one that is there, or, where
// that cannot be made either (a folder, or a file system without them), first claims the name with something of its
// own.
TEST_F(OwnFiles, ASetAsideReplacesNothingThatComesUnderItsNameMeanwhile) {
    for (const bool isFolder : {false, true}) {
        for (const bool canLink : {true, false}) {
            SCOPED_TRACE(fmt::format("{}{}", isFolder ? "a folder" : "a file",
                                     canLink ? "" : ", on a file system that makes no second names"));
            Empty();
            if (isFolder)
                fs::create_directories(folder.path() / "save" / "inside");
            else
                Put(folder.path() / "save", "damaged");
            const std::string said = InChild([&] {
                if (!RefuseSystemCall(SYS_renameat2, EINVAL) || (!canLink && !RefuseSystemCall(SYS_linkat, EPERM)))
                    return std::string("could not refuse the calls");
                // Just before the second try, the first after the refused rename.
                int tries = 0;
                files.shouldFail = [&](FileStep step, std::string_view) {
                    if (step == FileStep::Rename && ++tries == 2)
                        Put(folder.path() / "save.damaged", "came meanwhile");
                    return false;
                };
                const FileResult kept = files.SetAside("save", "damaged");
                return fmt::format("{} | {}", kept ? "kept" : kept.error, fmt::join(log.lines, " "));
            });
            EXPECT_EQ(said, "kept | damaged. It was set aside as save.damaged.2.");
            EXPECT_EQ(OnDisk(folder.path() / "save.damaged"), "came meanwhile");
            EXPECT_EQ(fs::is_directory(folder.path() / "save.damaged.2" / "inside"), isFolder);
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "save")));
        }
    }
}

// A copy set aside is the player's alone, whatever the file that it copies let others do: through a link, that file
// may be one that only its owner could read.
TEST_F(OwnFiles, ACopySetAsideIsOwnerOnly) {
    for (const bool isLinked : {false, true}) {
        for (const mode_t mode : {0600, 0640, 0644}) {
            SCOPED_TRACE(fmt::format("{:04o}{}", mode, isLinked ? ", through a link" : ""));
            Empty();
            const fs::path save = PlaceSave(isLinked);
            Put(save, "damaged");
            ASSERT_EQ(::chmod(save.c_str(), mode), 0);
            ASSERT_TRUE(files.SetAside("save", "damaged", BOUND));
            const fs::path copy = folder.path() / "save.damaged";
            EXPECT_EQ(OnDisk(copy), "damaged");
            EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        }
    }
}

// The folder's lock is held only where it was asked and given. An open of the folder that fails once is tried again,
// and one that keeps failing stops the start, as does a lock that cannot be asked; only a file system that has no locks
// lets the game go on without one.
TEST_F(OwnFiles, TheFoldersLockIsHeldOnlyWhereItWasGiven) {
    {
        const FolderLock first(files);
        ASSERT_TRUE(first.isHeld());
        Files second(folder.path());
        int failures = 0;
        second.failWith = EMFILE;
        second.shouldFail = [&](FileStep step, std::string_view name) {
            return step == FileStep::Open && name == folder.path().filename().string() && failures-- > 0;
        };
        failures = 1;
        EXPECT_FALSE(FolderLock(second).isHeld());
        failures = 1000;
        EXPECT_THAT([&] { (void)FolderLock(second); },
                    testing::ThrowsMessage<std::runtime_error>(
                        fmt::format("Could not lock {}: {}", folder.path().string(), std::strerror(EMFILE))));
    }
    const struct {
        int error;
        const char* said;
    } refusals[] = {
        {ENOLCK, "held"}, {EOPNOTSUPP, "held"}, {EINVAL, "held"}, {EIO, "Could not lock"}, {EBADF, "Could not lock"}};
    for (const auto& [error, due] : refusals) {
        SCOPED_TRACE(std::strerror(error));
        const std::string said = InChild([&, error = error] {
            if (!RefuseSystemCall(SYS_flock, error))
                return std::string("could not refuse flock");
            try {
                return std::string(FolderLock(files).isHeld() ? "held" : "not held");
            } catch (const std::exception& thrown) {
                return std::string(thrown.what());
            }
        });
        EXPECT_THAT(said, testing::StartsWith(due));
    }
}

} // namespace
} // namespace platform
