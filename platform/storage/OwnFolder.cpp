#include "platform/storage/OwnFolder.h"

#include "platform/storage/FileCalls.h"

#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cstring>

namespace platform {
namespace {

/// As a shell takes it, to be pasted into a command.
std::string Quoted(const std::string& path) {
    if (path.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._-+") ==
        std::string::npos)
        return path;
    std::string quoted = "'";
    for (const char letter : path)
        quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return quoted += "'";
}

std::string NameOf(uid_t user) {
    const passwd* entry = ::getpwuid(user);
    return entry ? entry->pw_name : std::to_string(user);
}

/// Whether a user other than this one is in the group: named as a member, or with it as their own group. A member
/// whose name is no user's counts, as the name may be given to one.
bool HasOtherUsers(gid_t group) {
    const uid_t self = ::geteuid();
    if (const struct group* entry = ::getgrgid(group)) {
        for (char** member = entry->gr_mem; *member; member++) {
            const passwd* user = ::getpwnam(*member);
            if (!user || user->pw_uid != self)
                return true;
        }
    }
    bool isShared = false;
    ::setpwent();
    while (const passwd* user = ::getpwent()) {
        if (user->pw_gid == group && user->pw_uid != self) {
            isShared = true;
            break;
        }
    }
    ::endpwent();
    return isShared;
}

} // namespace

namespace {

std::string WhyNot(const std::filesystem::path& folder, std::string_view what, bool mayBeRoots) {
    struct stat status = {};
    int looked = -1;
    TryWhilePassing([&] {
        looked = ::stat(folder.c_str(), &status);
        return looked < 0 && IsPassingError(errno);
    });
    if (looked < 0)
        return fmt::format("Could not look at {}: {}", folder.string(), std::strerror(errno));
    const std::string path = Quoted(folder.string());
    if (status.st_uid != ::geteuid() && !(mayBeRoots && status.st_uid == 0))
        return fmt::format("Will not keep {} in {}, which belongs to {}: chown {} {}", what, folder.string(),
                           NameOf(status.st_uid), NameOf(::geteuid()), path);
    const bool isOthers = (status.st_mode & S_IWOTH) != 0;
    // With entries for named users or groups, the group's bits are the most that any of them may do.
    const bool hasNamedEntries = ::getxattr(folder.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
    const bool isGroups = (status.st_mode & S_IWGRP) != 0 && (hasNamedEntries || HasOtherUsers(status.st_gid));
    if (!isOthers && !isGroups)
        return "";
    return fmt::format("Will not keep {} in {}, where other users may write: chmod {}-w {}", what, folder.string(),
                       isGroups ? (isOthers ? "go" : "g") : "o", path);
}

} // namespace

std::string WhyNotOwnFolder(const std::filesystem::path& folder, std::string_view what) {
    return WhyNot(folder, what, false);
}

std::string WhyNotSafeToPass(const std::filesystem::path& folder, std::string_view what) {
    return WhyNot(folder, what, true);
}

} // namespace platform
