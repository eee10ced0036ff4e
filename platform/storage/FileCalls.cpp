#include "platform/storage/FileCalls.h"

#include "platform/storage/Descriptor.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace platform {

FileResult FileFailure(std::string_view verb, std::string_view name) {
    return {.error = fmt::format("Could not {} {}: {}", verb, name, std::strerror(errno))};
}

FileResult TooLongToWrite(std::string_view name, std::size_t size, std::size_t maxBytes) {
    return {.error = fmt::format("Did not write {}: its {} bytes are more than the {} that its reader takes", name,
                                 size, maxBytes)};
}

long FileCalls::Attempt(FileStep step, std::string_view name, const std::function<long()>& call) const {
    if (shouldFail && shouldFail(step, name)) {
        errno = EIO;
        return -1;
    }
    long result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

FileResult FileCalls::Replace(std::string_view name, std::string_view bytes, FileAccess access) const {
    const auto path = folder / name;
    const auto temporary = folder / fmt::format("{}.tmp", name);
    FileResult result = WriteTemporary(name, temporary, bytes, access);
    if (result && Attempt(FileStep::Rename, name, [&] { return ::rename(temporary.c_str(), path.c_str()); }) < 0)
        result = FileFailure("replace", name);
    if (!result) {
        ::unlink(temporary.c_str());
        return result;
    }
    return SyncFolder(name);
}

FileResult FileCalls::WriteTemporary(std::string_view name, const std::filesystem::path& path, std::string_view bytes,
                                     FileAccess access) const {
    // One left by a crash would keep its own permissions.
    ::unlink(path.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    Descriptor file(Attempt(FileStep::Open, name,
                            [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); }));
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

FileResult FileCalls::SyncFolder(std::string_view name) const {
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const long result =
        Attempt(FileStep::SyncFolder, name, [&] { return shouldWaitForDisk ? ::fsync(opened.number()) : 0; });
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (result >= 0 || errno == EINVAL)
        return {};
    FileResult failed = FileFailure("sync the folder of", name);
    failed.isUnsynced = true;
    return failed;
}

} // namespace platform
