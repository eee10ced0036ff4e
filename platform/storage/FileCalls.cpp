#include "platform/storage/FileCalls.h"

#include "platform/storage/Descriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

/// As many links as the system follows for one name.
constexpr int MOST_LINKS = 40;
/// How often a write looks again for the file that a link leads to, when the link changed while the bytes were written.
constexpr int MOST_LOOKS = 3;

} // namespace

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
    while (result < 0 && errno == EINTR)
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

FileResult FileCalls::Look(std::string_view name, Place& place) const {
    place = {folder, std::string(name)};
    std::filesystem::path path = folder / name;
    for (int link = 0;; link++) {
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
    const std::string temporary = fmt::format("{}.tmp", place.file);
    FileResult result = WriteTemporary(name, where.number(), temporary, bytes, access);
    // A link that changed meanwhile leads elsewhere now, where the bytes are to go instead. One that changes after this
    // look still leaves each file whole, and the next write follows it.
    if (result)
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

FileResult FileCalls::WriteTemporary(std::string_view name, int folderNumber, const std::string& temporary,
                                     std::string_view bytes, FileAccess access) const {
    // One left by a crash would keep its own permissions.
    ::unlinkat(folderNumber, temporary.c_str(), 0);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    Descriptor file(Attempt(FileStep::Open, name, [&] {
        return ::openat(folderNumber, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }));
    if (!file)
        return FileFailure("create", name);
    while (!bytes.empty()) {
        const long count =
            Attempt(FileStep::Write, name, [&] { return ::write(file.number(), bytes.data(), bytes.size()); });
        if (count < 0)
            return FileFailure("write", name);
        bytes.remove_prefix(count);
    }
    if (Attempt(FileStep::Sync, name, [&] { return shouldWaitForDisk ? ::fsync(file.number()) : 0; }) < 0 ||
        Attempt(FileStep::Close, name, [&] { return ::close(file.Release()); }) < 0)
        return FileFailure("write", name);
    return {};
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
