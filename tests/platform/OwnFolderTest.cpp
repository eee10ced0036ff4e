#include "platform/Log.h"
#include "platform/desktop/SecretStore.h"
#include "platform/storage/GameFiles.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A user who is neither this one nor nobody, for a folder of someone else's.
constexpr uid_t STRANGER = 65533;
/// The group of nobody, which is nobody's own.
constexpr gid_t NOGROUP = 65534;

std::string UserName() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? entry->pw_name : std::to_string(::geteuid());
}

/// A group that names another user as a member, if the system has one.
std::optional<gid_t> GroupWithAnotherMember() {
    const std::string self = UserName();
    std::optional<gid_t> found;
    ::setgrent();
    while (const group* entry = ::getgrent()) {
        for (char** member = entry->gr_mem; *member && !found; member++) {
            if (self != *member)
                found = entry->gr_gid;
        }
    }
    ::endgrent();
    return found;
}

/// Whether no other user has the group as their own or is named in it.
bool IsPrivate(gid_t group) {
    bool isPrivate = true;
    ::setpwent();
    while (const passwd* user = ::getpwent())
        isPrivate = isPrivate && (user->pw_gid != group || user->pw_uid == ::geteuid());
    ::endpwent();
    const struct group* entry = ::getgrgid(group);
    for (char** member = entry ? entry->gr_mem : nullptr; member && *member; member++)
        isPrivate = isPrivate && UserName() == *member;
    return isPrivate;
}

/// Its names, and the time of its last change.
std::string Contents(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    struct stat status = {};
    ::stat(folder.c_str(), &status);
    return fmt::format("{} at {}.{}", fmt::join(names, " "), status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

/// Empty when the files open in the folder, else the line that stopped them.
std::string Refusal(const fs::path& folder) {
    try {
        const Files files(folder);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Gives the folder an access list that lets a user of another name do all that its group's bits let the group do,
/// as `setfacl -m u:OTHER:rwx` does; false where its file system keeps no such lists.
bool LetAnotherUserIn(const fs::path& folder) {
    struct stat status = {};
    if (::stat(folder.c_str(), &status) != 0)
        return false;
    const auto bits = [&](int shift) { return static_cast<std::uint16_t>((status.st_mode >> shift) & 7); };
    constexpr std::uint32_t VERSION = 2;
    constexpr std::uint32_t NO_ID = 0xffffffff;
    // The tag, what it may do and whom it names, in the order of their tags: the owner, a named user, the group, the
    // mask and others.
    const struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    } entries[] = {{0x01, bits(6), NO_ID},
                   {0x02, 7, STRANGER},
                   {0x04, bits(3), NO_ID},
                   {0x10, bits(3), NO_ID},
                   {0x20, bits(0), NO_ID}};
    std::string list(reinterpret_cast<const char*>(&VERSION), sizeof VERSION);
    list.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return ::setxattr(folder.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
}

/// A path as a command line takes it: in single quotes where it holds more than letters, digits and "/._-+".
std::string AsTyped(const std::string& path) {
    return path.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._-+") ==
                   std::string::npos
               ? path
               : fmt::format("'{}'", path);
}

void Change(const fs::path& path, mode_t mode, uid_t owner, gid_t group) {
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// The park is kept only in a folder of the player's own in which no other user may write; its group may, where no
// other user is in it. Any other stops the start with a line that says what to change, and nothing is written there.
TEST(OwnFolder, OnlyAFolderThatNoOtherUserMayWriteKeepsThePark) {
    const bool isRoot = ::geteuid() == 0;
    const uid_t self = ::geteuid();
    const gid_t own = ::getegid();
    const std::optional<gid_t> named = GroupWithAnotherMember();
    // A tester's own group may be shared.
    const bool isOwnPrivate = IsPrivate(own);
    const std::string others = isOwnPrivate ? "o" : "go";
    const struct Case {
        const char* name;
        mode_t mode;
        uid_t owner;
        gid_t group;
        /// After the folder's name; empty where the folder keeps the park.
        std::string refusal;
        bool isRunnable = true;
        /// An entry of its access list that names another user.
        bool isListed = false;
    } cases[] = {
        {"0700", 0700, self, own, ""},
        {"0755, made by an older build", 0755, self, own, ""},
        {"0775 of the player's own group, as under a umask of 002", 0775, self, own, "", isOwnPrivate},
        {"0777", 0777, self, own, fmt::format(", where other users may write: chmod {}-w ", others)},
        {"1777, like /tmp", 01777, self, own, fmt::format(", where other users may write: chmod {}-w ", others)},
        {"0757", 0757, self, own, ", where other users may write: chmod o-w "},
        {"0770 of the group that is another user's own", 0770, self, NOGROUP,
         ", where other users may write: chmod g-w ", isRoot},
        {"0750 of the group that is another user's own", 0750, self, NOGROUP, "", isRoot},
        {"0770 of a group that names another user", 0770, self, named.value_or(own),
         ", where other users may write: chmod g-w ", isRoot && named.has_value()},
        {"0770 with another user named in its access list", 0770, self, own,
         ", where other users may write: chmod g-w ", true, true},
        {"0750 with another user named in its access list", 0750, self, own, "", true, true},
        {"0700 of another user", 0700, STRANGER, own,
         fmt::format(", which belongs to {}: chown {} ", STRANGER, UserName()), isRoot},
    };
    for (const bool isLinked : {false, true}) {
        for (const Case& folder : cases) {
            SCOPED_TRACE(fmt::format("{}{}", folder.name, isLinked ? ", through a link" : ""));
            if (!folder.isRunnable)
                continue;
            const TemporaryFolder base;
            const fs::path data = base.path() / "data";
            const fs::path real = isLinked ? base.path() / "real" : data;
            fs::create_directory(real);
            if (isLinked)
                fs::create_directory_symlink(real, data);
            Change(real, folder.mode, folder.owner, folder.group);
            if (folder.isListed && !LetAnotherUserIn(real)) {
                // A file system without access lists has nothing to check.
                EXPECT_EQ(errno, EOPNOTSUPP) << std::strerror(errno);
                continue;
            }
            const std::string before = Contents(real);
            EXPECT_EQ(Refusal(data), folder.refusal.empty()
                                         ? ""
                                         : fmt::format("Will not keep the park in {}{}{}", data.string(),
                                                       folder.refusal, AsTyped(data.string())));
            EXPECT_EQ(Contents(real), before);
        }
    }
}

// Where a link of one of the game's files leads, each folder on the way is held to the same rule, and the folder of the
// regular file at its end must let a file be made in it. A link into the folder itself, or one that the game does not
// write, stops nothing.
TEST(OwnFolder, WhereALinkOfTheGamesFilesLeadsIsCheckedAsTheDataFolderIs) {
    const bool isRoot = ::geteuid() == 0;
    const TemporaryFolder base;
    const fs::path data = base.path() / "data";
    const fs::path other = base.path() / "other";
    const fs::path beyond = base.path() / "beyond";
    const struct Case {
        const char* name;
        mode_t mode;
        uid_t owner;
        /// The start of the line, with NAME and OTHER for the file and the folder; empty where it plays.
        std::string refusal;
        bool isRunnable = true;
        const char* target = "park";
        bool isOnePlayed = true;
    } cases[] = {
        {"of the player's own", 0700, ::geteuid(), ""},
        {"that others may write", 01777, ::geteuid(), "Will not keep NAME in OTHER, where other users may write"},
        {"of another user", 0755, STRANGER, "Will not keep NAME in OTHER, which belongs to", isRoot},
        {"that may not be written", 0500, ::geteuid(),
         fmt::format("Could not create a file in OTHER, where NAME leads: {}", std::strerror(EACCES))},
        // Whoever may write there may put a link to any file under the name before the first save.
        {"that others may write, to nothing there", 01777, ::geteuid(),
         "Will not keep NAME in OTHER, where other users may write", true, "nothing"},
        // And may lead the link there elsewhere at any time.
        {"that others may write, to a link there into a folder of the player's own", 01777, ::geteuid(),
         "Will not keep NAME in OTHER, where other users may write", true, "hop"},
        {"that others may write, under a name the game does not write", 01777, ::geteuid(), "", true, "park", false},
    };
    const std::string said = InChild([&] {
        // As a player, for whom a folder of mode 0500 may not be written.
        fs::create_directory(data);
        BecomeAPlayer(data);
        std::vector<std::string> wrong;
        for (const Case& place : cases) {
            for (const std::string_view name : GAME_FILES) {
                if (!place.isRunnable)
                    continue;
                fs::remove_all(data);
                fs::remove_all(other);
                fs::create_directories(data);
                fs::create_directories(other);
                std::ofstream(other / "park") << "a park";
                fs::remove_all(beyond);
                fs::create_directories(beyond);
                std::ofstream(beyond / "park") << "a park";
                fs::create_symlink(beyond / "park", other / "hop");
                fs::create_symlink(other / place.target, data / (place.isOnePlayed ? name : "notes.txt"));
                if (::chmod(other.c_str(), place.mode) != 0 ||
                    ::chown(other.c_str(), place.owner, static_cast<gid_t>(-1)) != 0)
                    return std::string("could not change the other folder");
                std::string line = place.refusal;
                for (const auto& [from, to] : {std::pair<std::string, std::string>{"NAME", name},
                                               std::pair<std::string, std::string>{"OTHER", other.string()}}) {
                    if (const auto at = line.find(from); at != std::string::npos)
                        line.replace(at, from.size(), to);
                }
                const std::string refusal = Refusal(data);
                if (refusal.substr(0, line.size()) != line || refusal.empty() != line.empty())
                    wrong.push_back(fmt::format("{} into a folder {}: \"{}\"", name, place.name, refusal));
                if (::chown(other.c_str(), ::geteuid(), static_cast<gid_t>(-1)) != 0 ||
                    ::chmod(other.c_str(), 0700) != 0)
                    return std::string("could not change the other folder back");
                std::ifstream park(other / "park");
                if (std::string(std::istreambuf_iterator<char>(park), {}) != "a park" || fs::exists(data / "nothing") ||
                    fs::exists(other / "nothing"))
                    wrong.push_back(fmt::format("{} into a folder {}: written", name, place.name));
            }
        }
        return wrong.empty() ? std::string("each as due") : fmt::format("{}", fmt::join(wrong, "\n"));
    });
    EXPECT_EQ(said, "each as due");
}

// The game makes its folder, and each above it that is not there, of mode 0700; a start that stops before it plays
// removes those that it made, where they are still empty.
TEST(OwnFolder, TheStartMakesItsFoldersOwnerOnlyAndRemovesThoseLeftEmpty) {
    const TemporaryFolder base;
    const fs::path data = base.path() / "a" / "b" / "data";
    for (const bool isWritten : {false, true}) {
        SCOPED_TRACE(isWritten ? "with a file in it" : "empty");
        {
            Files files(data);
            for (const fs::path& made : {base.path() / "a", base.path() / "a" / "b", data})
                EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
            if (isWritten) {
                ASSERT_TRUE(files.Write("global.data", "{}", 10));
            }
            files.RemoveFoldersMade();
        }
        EXPECT_EQ(fs::exists(base.path() / "a"), isWritten);
        EXPECT_EQ(fs::exists(data / "global.data"), isWritten);
        fs::remove_all(base.path() / "a");
    }
    // What was there before stays.
    fs::create_directories(data);
    Files(data).RemoveFoldersMade();
    EXPECT_TRUE(fs::exists(data));
}

// A secret or a store that others could read, or that another user owns, is the player's own and 0600 from the start,
// also where its link leads; its bytes stay.
TEST(OwnFolder, TheSecretAndTheStoreAreThePlayersAloneFromTheStart) {
    const bool isRoot = ::geteuid() == 0;
    const TemporaryFolder folder;
    const TemporaryFolder other;
    LogCapture log;
    const struct {
        mode_t mode;
        uid_t owner;
    } kept[] = {{0666, ::geteuid()}, {0640, ::geteuid()}, {0644, ::geteuid()}, {0600, ::geteuid()},
                {0400, ::geteuid()}, {0600, STRANGER},    {0644, STRANGER}};
    for (const bool isLinked : {false, true}) {
        for (const auto& [mode, owner] : kept) {
            for (const bool isSecret : {true, false}) {
                if (owner != ::geteuid() && !isRoot)
                    continue;
                SCOPED_TRACE(fmt::format("{} of {:04o}{}{}", isSecret ? "the secret" : "the store", mode,
                                         owner == ::geteuid() ? "" : " of another user",
                                         isLinked ? ", through a link" : ""));
                const std::string name(isSecret ? std::string_view(FileSecretStore::FILE_NAME)
                                                : KeyValueStore::FILE_NAME);
                const std::string bytes = isSecret ? "salt" : R"({"key":"value"})";
                fs::remove_all(folder.path() / name);
                const fs::path file = (isLinked ? other.path() : folder.path()) / name;
                std::ofstream(file) << bytes;
                if (isLinked)
                    fs::create_symlink(file, folder.path() / name);
                Change(file, mode, owner, ::getegid());
                Files files(folder.path());
                files.shouldWaitForDisk = false;
                if (isSecret) {
                    EXPECT_EQ(FileSecretStore(files).secret(), bytes);
                } else {
                    KeyValueStore store(files);
                    EXPECT_EQ(store.GetString("key", ""), "value");
                    EXPECT_TRUE(store.Save());
                }
                files.WaitForWrites();
                struct stat status = {};
                ASSERT_EQ(::stat(file.c_str(), &status), 0);
                EXPECT_EQ(status.st_mode & 07777, 0600);
                EXPECT_EQ(status.st_uid, ::geteuid());
                EXPECT_EQ(fs::symlink_status(folder.path() / name).type(),
                          isLinked ? fs::file_type::symlink : fs::file_type::regular);
                std::ifstream read(file);
                EXPECT_THAT(std::string(std::istreambuf_iterator<char>(read), {}),
                            testing::HasSubstr(isSecret ? "salt" : "value"));
            }
        }
    }
}

} // namespace
} // namespace platform
