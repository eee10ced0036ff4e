#include "platform/storage/FileCalls.h"

#include "platform/storage/Descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace platform {
namespace {

/// As many links as the system follows for one name.
constexpr int MOST_LINKS = 40;
/// How often a write looks again for the file that a link leads to, when the link changed while the bytes were written.
constexpr int MOST_LOOKS = 3;
/// How many names a temporary file tries before it gives up, when others hold them.
constexpr int MOST_TEMPORARY_NAMES = 100;
/// How many names a file set aside tries: its own, then ".2" up to this.
constexpr int MOST_NAMES_ASIDE = 10'000;
/// How often an attempt meets a passing error before it gives up. Each pause doubles, so that from the first of 2 ms
/// they last about a second in all: a burst of errors passes, and one that keeps coming ends the tries.
constexpr int MOST_PASSING_TRIES = 10;
/// How often a call that a signal cuts short runs again at once; after that its EINTR is a passing error as any other.
constexpr int MOST_INTERRUPTIONS = 100;

/// The random part of a temporary file's name, and the end that only a write of the game gives a name.
constexpr std::size_t RANDOM_LETTERS = 8;
constexpr std::string_view LETTERS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view TEMPORARY_END = ".tmp";

std::string TemporaryName(std::string_view file) {
    thread_local std::mt19937_64 random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> letter(0, LETTERS.size() - 1);
    std::string name = fmt::format("{}.", file);
    for (std::size_t i = 0; i < RANDOM_LETTERS; i++)
        name += LETTERS[letter(random)];
    return name += TEMPORARY_END;
}

/// Whether the name is one that `TemporaryName` gives some file.
bool IsTemporary(std::string_view name) {
    constexpr std::size_t END = 1 + RANDOM_LETTERS + TEMPORARY_END.size();
    if (name.size() <= END || name[name.size() - END] != '.' || !name.ends_with(TEMPORARY_END))
        return false;
    return name.substr(name.size() - END + 1, RANDOM_LETTERS).find_first_not_of(LETTERS) == std::string_view::npos;
}

/// Ways of moving a file to a name under which nothing lies, each refusing where something does.
enum class Moving {
    WithoutReplacing,
    /// A second name, then the first one goes.
    ByASecondName,
    /// Something new of this move's own takes the name, a folder for a folder, and the file is renamed over it. Only
    /// one who may write in the folder can come between.
    OverAClaim,
};

long MoveToFreeName(Moving way, int folderNumber, const std::string& from, const std::string& to) {
    const auto undo = [&](int flags) {
        const int error = errno;
        ::unlinkat(folderNumber, to.c_str(), flags);
        errno = error;
        return -1L;
    };
    switch (way) {
    case Moving::WithoutReplacing:
        return ::renameat2(folderNumber, from.c_str(), folderNumber, to.c_str(), RENAME_NOREPLACE);
    case Moving::ByASecondName:
        if (::linkat(folderNumber, from.c_str(), folderNumber, to.c_str(), 0) < 0)
            return -1;
        return ::unlinkat(folderNumber, from.c_str(), 0) == 0 ? 0 : undo(0);
    case Moving::OverAClaim: {
        struct stat status = {};
        if (::fstatat(folderNumber, from.c_str(), &status, AT_SYMLINK_NOFOLLOW) < 0)
            return -1;
        const bool isFolder = S_ISDIR(status.st_mode);
        if (isFolder) {
            if (::mkdirat(folderNumber, to.c_str(), 0700) < 0)
                return -1;
        } else {
            const Descriptor claim(
                ::openat(folderNumber, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (!claim)
                return -1;
        }
        return ::renameat(folderNumber, from.c_str(), folderNumber, to.c_str()) == 0
                   ? 0
                   : undo(isFolder ? AT_REMOVEDIR : 0);
    }
    }
    return -1;
}

} // namespace

bool IsTemporaryOf(std::string_view name, std::string_view file) {
    if (name.size() != file.size() + 1 + RANDOM_LETTERS + TEMPORARY_END.size() || !name.starts_with(file) ||
        name[file.size()] != '.' || !name.ends_with(TEMPORARY_END))
        return false;
    return name.substr(file.size() + 1, RANDOM_LETTERS).find_first_not_of(LETTERS) == std::string_view::npos;
}

bool IsPassingError(int errorNumber) {
    switch (errorNumber) {
    case EINTR:
    case EIO:
    case EAGAIN:
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case ENOBUFS:
    case ETIMEDOUT: return true;
    default: return false;
    }
}

void TryWhilePassing(const std::function<bool()>& isPassing, std::chrono::milliseconds firstPause) {
    auto pause = firstPause;
    for (int tries = 1; isPassing() && tries < MOST_PASSING_TRIES; tries++) {
        std::this_thread::sleep_for(pause);
        pause *= 2;
    }
}

FileResult FileFailure(std::string_view verb, std::string_view name) {
    return {.error = fmt::format("Could not {} {}: {}", verb, name, std::strerror(errno))};
}

FileResult TooLongToWrite(std::string_view name, std::size_t size, std::size_t maxBytes) {
    return {.error = fmt::format("Did not write {}: its {} bytes are more than the {} that its reader takes", name,
                                 size, maxBytes)};
}

long FileCalls::Attempt(FileStep step, std::string_view name, const std::function<long()>& call) const {
    if (shouldFail && shouldFail(step, name)) {
        errno = failWith;
        return -1;
    }
    long result = call();
    for (int tries = 1; result < 0 && errno == EINTR && tries < MOST_INTERRUPTIONS; tries++)
        result = call();
    return result;
}

FileResult FileCalls::Replace(std::string_view name, std::string_view bytes, FileAccess access) const {
    Place place;
    if (FileResult looked = Look(name, place); !looked)
        return looked;
    for (int look = 1;; look++) {
        Place found;
        FileResult result = ReplaceAt(name, place, bytes, access, found);
        if (!result || found == place)
            return result;
        if (look == MOST_LOOKS)
            return {.error = fmt::format("Could not replace {}: its link kept changing while it was written", name)};
        place = std::move(found);
    }
}

FileResult FileCalls::FolderOf(std::string_view name, std::filesystem::path& where,
                               std::vector<std::filesystem::path>& passed) const {
    Place place;
    passed.clear();
    FileResult looked = Look(name, place, &passed);
    where = std::move(place.folder);
    return looked;
}

FileResult FileCalls::Look(std::string_view name, Place& place, std::vector<std::filesystem::path>* passed) const {
    place = {folder, std::string(name)};
    std::filesystem::path path = folder / name;
    for (int link = 0;; link++) {
        if (passed && link > 0)
            passed->push_back(path.parent_path());
        struct stat status = {};
        if (Attempt(FileStep::Look, name, [&] { return ::lstat(path.c_str(), &status); }) < 0) {
            // What may be there but cannot be reached now stays: a link that leads to such a file, and that file, or
            // whatever lies under the name itself. One that leads nowhere (a dangling link, a name too long, a loop of
            // folders) gives way to the file.
            if (IsPassingError(errno) || (link > 0 && errno == EACCES))
                return FileFailure(link > 0 ? "follow the link" : "replace", name);
            return {};
        }
        if (S_ISREG(status.st_mode) && link > 0)
            place = {path.parent_path(), path.filename()};
        // Whatever else a link leads to (a folder, a device, a loop of links) is replaced by the file.
        if (!S_ISLNK(status.st_mode) || link == MOST_LINKS)
            return {};
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            errno = error.value();
            return FileFailure("follow the link", name);
        }
        // Never shortened by its "..": the system takes that from where the folders on the way lead.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
}

FileResult FileCalls::ReplaceAt(std::string_view name, const Place& place, std::string_view bytes, FileAccess access,
                                Place& found) const {
    found = place;
    // The temporary file lies beside the file that it replaces, so that the rename is one step of one folder.
    const Descriptor where(::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!where)
        return FileFailure("create", name);
    std::string temporary;
    FileResult result = WriteTemporary(name, where.number(), place.file, bytes, access, temporary);
    if (!result)
        return result;
    // A link that changed meanwhile leads elsewhere now, where the bytes are to go instead. One that changes after this
    // look still leaves each file whole, and the next write follows it.
    result = Look(name, found);
    if (result && found == place &&
        Attempt(FileStep::Rename, name,
                [&] { return ::renameat(where.number(), temporary.c_str(), where.number(), place.file.c_str()); }) < 0)
        result = FileFailure("replace", name);
    if (!result || found != place) {
        ::unlinkat(where.number(), temporary.c_str(), 0);
        return result;
    }
    return SyncFolder(name, where.number());
}

void FileCalls::DeleteKilledWrites(std::string_view name, int folderNumber, const std::string& file) const {
    struct stat folderStatus = {};
    if (::fstat(folderNumber, &folderStatus) < 0)
        return;
    const std::lock_guard lock(killedWrites->mutex);
    const auto [found, isFirstWrite] = killedWrites->found.try_emplace({folderStatus.st_dev, folderStatus.st_ino});
    if (isFirstWrite && !ListKilledWrites(name, folderNumber, found->second)) {
        killedWrites->found.erase(found);
        return;
    }
    std::erase_if(found->second, [&](const std::string& leftover) {
        if (!IsTemporaryOf(leftover, file))
            return false;
        struct stat status = {};
        if (::fstatat(folderNumber, leftover.c_str(), &status, AT_SYMLINK_NOFOLLOW) < 0)
            return errno == ENOENT;
        // Whatever else lies there is not what a write left, and stays.
        if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_nlink != 1)
            return true;
        return ::unlinkat(folderNumber, leftover.c_str(), 0) == 0 || errno == ENOENT;
    });
}

bool FileCalls::ListKilledWrites(std::string_view name, int folderNumber, std::vector<std::string>& found) const {
    return Attempt(FileStep::List, name, [&] {
               found.clear();
               DIR* folder = nullptr;
               if (const int listing = ::openat(folderNumber, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); listing >= 0) {
                   folder = ::fdopendir(listing);
                   if (!folder)
                       ::close(listing);
               }
               if (!folder)
                   return -1L;
               int error = 0;
               while (true) {
                   errno = 0;
                   const dirent* entry = ::readdir(folder);
                   if (!entry) {
                       error = errno;
                       break;
                   }
                   if (IsTemporary(entry->d_name))
                       found.emplace_back(entry->d_name);
               }
               ::closedir(folder);
               errno = error;
               return error == 0 ? 0L : -1L;
           }) >= 0;
}

FileResult FileCalls::WriteTemporary(std::string_view name, int folderNumber, const std::string& file,
                                     std::string_view bytes, FileAccess access, std::string& temporary) const {
    DeleteKilledWrites(name, folderNumber, file);
    // The file that is replaced gives its owner and its mode. Its owner may always read and write it, as the next start
    // must. An owner-only file is the player's own, of mode 0600, whoever had it before.
    struct stat old = {};
    const bool isReplacing = access == FileAccess::Default &&
                             ::fstatat(folderNumber, file.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                             S_ISREG(old.st_mode);
    const mode_t kept = (old.st_mode & 0777) | 0600;
    const mode_t created = isReplacing || access == FileAccess::OwnerOnly ? 0600 : 0666;
    Descriptor written;
    for (int tried = 1; !written; tried++) {
        temporary = TemporaryName(file);
        written = Descriptor(Attempt(FileStep::Open, name, [&] {
            return ::openat(folderNumber, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, created);
        }));
        // A name that another holds is never touched, and another is drawn.
        if (!written && (errno != EEXIST || tried == MOST_TEMPORARY_NAMES)) {
            temporary.clear();
            return FileFailure("create", name);
        }
    }
    const auto failed = [&](std::string_view verb) {
        FileResult failure = FileFailure(verb, name);
        ::unlinkat(folderNumber, temporary.c_str(), 0);
        return failure;
    };
    if (isReplacing) {
        // Only root may give a file to another user; the group, at least, stays where the user is in it. A file system
        // that keeps no owners or modes leaves the file owner-only.
        if (::fchown(written.number(), old.st_uid, old.st_gid) < 0)
            (void)::fchown(written.number(), static_cast<uid_t>(-1), old.st_gid);
        (void)::fchmod(written.number(), kept);
    }
    while (!bytes.empty()) {
        const long count =
            Attempt(FileStep::Write, name, [&] { return ::write(written.number(), bytes.data(), bytes.size()); });
        if (count < 0)
            return failed("write");
        bytes.remove_prefix(count);
    }
    if (Attempt(FileStep::Sync, name, [&] { return shouldWaitForDisk ? ::fsync(written.number()) : 0; }) < 0 ||
        !Close(name, written.Release()))
        return failed("write");
    return {};
}

bool FileCalls::Close(std::string_view name, int number) const {
    const bool isFailing = shouldFail && shouldFail(FileStep::Close, name);
    // The descriptor is gone even when a signal broke the close off: to try again would fail, or close one that another
    // thread has opened since.
    const bool isClosed = ::close(number) == 0 || errno == EINTR;
    if (isFailing)
        errno = failWith;
    return isClosed && !isFailing;
}

FileResult FileCalls::MoveAside(std::string_view name, const std::string& aside, std::string& taken) const {
    const Descriptor where(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!where)
        return FileFailure("set aside", name);
    if (FileResult moved = RenameAside(name, where.number(), std::string(name), aside, taken); !moved)
        return moved;
    return SyncFolder(name, where.number());
}

FileResult FileCalls::WriteAside(std::string_view name, std::string_view bytes, const std::string& aside,
                                 std::string& taken) const {
    const Descriptor where(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!where)
        return FileFailure("set aside", name);
    // What was copied may have been for its owner's eyes alone, as a file that a link leads to keeps its mode.
    std::string temporary;
    if (FileResult written =
            WriteTemporary(name, where.number(), std::string(name), bytes, FileAccess::OwnerOnly, temporary);
        !written)
        return written;
    if (FileResult moved = RenameAside(name, where.number(), temporary, aside, taken); !moved) {
        ::unlinkat(where.number(), temporary.c_str(), 0);
        return moved;
    }
    return SyncFolder(name, where.number());
}

FileResult FileCalls::RenameAside(std::string_view name, int folderNumber, const std::string& from,
                                  const std::string& aside, std::string& taken) const {
    // Some file systems refuse a rename that may not replace; some of those make no second name for a file, or not
    // for a folder.
    Moving way = Moving::WithoutReplacing;
    for (int number = 1; number <= MOST_NAMES_ASIDE;) {
        taken = number == 1 ? aside : fmt::format("{}.{}", aside, number);
        if (Attempt(FileStep::Rename, name, [&] { return MoveToFreeName(way, folderNumber, from, taken); }) >= 0)
            return {};
        if (way == Moving::WithoutReplacing && (errno == EINVAL || errno == ENOSYS)) {
            way = Moving::ByASecondName;
        } else if (way == Moving::ByASecondName && (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS)) {
            way = Moving::OverAClaim;
        } else if (errno == EEXIST || errno == ENOTEMPTY) {
            number++;
        } else {
            return FileFailure("set aside", name);
        }
    }
    errno = EEXIST;
    return FileFailure("set aside", name);
}

FileResult FileCalls::Remove(std::string_view name) const {
    const auto path = folder / name;
    if (Attempt(FileStep::Remove, name, [&] { return ::unlink(path.c_str()); }) < 0)
        return errno == ENOENT ? FileResult() : FileFailure("delete", name);
    return SyncFolder(name);
}

FileResult FileCalls::SyncFolder(std::string_view name) const {
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return SyncFolder(name, opened.number());
}

FileResult FileCalls::SyncFolder(std::string_view name, int folderNumber) const {
    const long result =
        Attempt(FileStep::SyncFolder, name, [&] { return shouldWaitForDisk ? ::fsync(folderNumber) : 0; });
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (result >= 0 || errno == EINVAL)
        return {};
    FileResult failed = FileFailure("sync the folder of", name);
    failed.isUnsynced = true;
    return failed;
}

} // namespace platform
