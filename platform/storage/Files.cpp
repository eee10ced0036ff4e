#include "platform/storage/Files.h"

#include "platform/storage/Descriptor.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

FileResult Failure(std::string_view verb, std::string_view name) {
    return {.error = fmt::format("Could not {} {}: {}", verb, name, std::strerror(errno))};
}

} // namespace

Files::Files(const std::filesystem::path& folder) : _folder(std::filesystem::absolute(folder)) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
        throw std::runtime_error(fmt::format("Could not create {}: {}", _folder.string(), error.message()));
}

bool Files::Exists(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::status(PathOf(name), ignored).type() != std::filesystem::file_type::not_found;
}

FileResult Files::Read(std::string_view name) const {
    const auto path = PathOf(name);
    const Descriptor file(Attempt(FileStep::Open, name, [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }));
    if (!file)
        return Failure("open", name);

    FileResult result;
    std::array<char, 65536> block;
    while (const long count =
               Attempt(FileStep::Read, name, [&] { return ::read(file.number(), block.data(), block.size()); })) {
        if (count < 0)
            return Failure("read", name);
        result.bytes.append(block.data(), count);
    }
    return result;
}

FileResult Files::Write(std::string_view name, std::string_view bytes, FileAccess access) {
    const auto path = PathOf(name);
    const auto temporary = PathOf(fmt::format("{}.tmp", name));
    FileResult result = WriteTemporary(name, temporary, bytes, access);
    if (result && Attempt(FileStep::Rename, name, [&] { return ::rename(temporary.c_str(), path.c_str()); }) < 0)
        result = Failure("replace", name);
    if (!result) {
        ::unlink(temporary.c_str());
        return result;
    }
    return SyncFolder(name);
}

FileResult Files::Delete(std::string_view name) {
    const auto path = PathOf(name);
    if (Attempt(FileStep::Remove, name, [&] { return ::unlink(path.c_str()); }) < 0)
        return errno == ENOENT ? FileResult() : Failure("delete", name);
    return SyncFolder(name);
}

FileResult Files::Rename(std::string_view from, std::string_view to) {
    const auto source = PathOf(from);
    const auto target = PathOf(to);
    if (Attempt(FileStep::Rename, from, [&] { return ::rename(source.c_str(), target.c_str()); }) < 0)
        return Failure("rename", from);
    return SyncFolder(to);
}

FileResult Files::CopyAside(std::string_view name, std::string_view suffix) {
    const FileResult original = Read(name);
    return original ? Write(UnusedName(fmt::format("{}{}", name, suffix)), original.bytes) : original;
}

FileResult Files::MoveAside(std::string_view name, std::string_view suffix) {
    return Rename(name, UnusedName(fmt::format("{}{}", name, suffix)));
}

std::string Files::UnusedName(const std::string& name) const {
    std::error_code ignored;
    std::string candidate = name;
    for (int number = 2; std::filesystem::exists(PathOf(candidate), ignored); number++)
        candidate = fmt::format("{}.{}", name, number);
    return candidate;
}

long Files::Attempt(FileStep step, std::string_view name, const std::function<long()>& call) const {
    if (shouldFail && shouldFail(step, name)) {
        errno = EIO;
        return -1;
    }
    long result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

FileResult Files::WriteTemporary(std::string_view name, const std::filesystem::path& path, std::string_view bytes,
                                 FileAccess access) {
    // One left by a crash would keep its own permissions.
    ::unlink(path.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    Descriptor file(Attempt(FileStep::Open, name,
                            [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); }));
    if (!file)
        return Failure("create", name);
    while (!bytes.empty()) {
        const long count =
            Attempt(FileStep::Write, name, [&] { return ::write(file.number(), bytes.data(), bytes.size()); });
        if (count < 0)
            return Failure("write", name);
        bytes.remove_prefix(count);
    }
    if (Attempt(FileStep::Sync, name, [&] { return shouldWaitForDisk ? ::fsync(file.number()) : 0; }) < 0 ||
        Attempt(FileStep::Close, name, [&] { return ::close(file.Release()); }) < 0)
        return Failure("write", name);
    return {};
}

FileResult Files::SyncFolder(std::string_view name) {
    const Descriptor folder(::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const long result =
        Attempt(FileStep::SyncFolder, name, [&] { return shouldWaitForDisk ? ::fsync(folder.number()) : 0; });
    // Some file systems cannot sync a folder, and say so with EINVAL.
    return result < 0 && errno != EINVAL ? Failure("sync the folder of", name) : FileResult();
}

} // namespace platform
