#include "platform/storage/Files.h"

#include "platform/Log.h"
#include "platform/storage/Descriptor.h"
#include "platform/storage/FileCalls.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/RegularFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {
namespace {

/// After `open` failed. Something that lies under the name and cannot be opened, whatever the reason (another user's
/// file, a socket, a link loop, a terminal that is not there), would be replaced by the next write of the file, and so
/// is unfit: a rename loses none of it.
bool LiesThere(const std::filesystem::path& path) {
    struct stat status = {};
    return ::lstat(path.c_str(), &status) == 0;
}

/// errno of making a file in the folder, or 0 when one could be made. The file has no name, so that nothing of it is
/// left whatever happens; where the file system makes no such files, it has one that no other file holds, and goes at
/// once.
int CreationErrorOnce(const std::filesystem::path& folder) {
    const auto make = [](const std::filesystem::path& path, int flags) {
        long made = -1;
        do
            made = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0600);
        while (made < 0 && errno == EINTR);
        return Descriptor(made);
    };
    if (make(folder, O_TMPFILE))
        return 0;
    if (errno != EOPNOTSUPP && errno != EISDIR)
        return errno;
    constexpr int MAX_ATTEMPTS = 100;
    for (int attempt = 1;; attempt++) {
        const auto path = folder / fmt::format(".groovavivar-{}-{}.probe", ::getpid(), attempt);
        if (make(path, O_CREAT | O_EXCL)) {
            ::unlink(path.c_str());
            return 0;
        }
        if (errno != EEXIST || attempt == MAX_ATTEMPTS)
            return errno;
    }
}

/// The same, tried again after an error that may pass, which does not stop a start.
int CreationError(const std::filesystem::path& folder) {
    int error = 0;
    TryWhilePassing([&] {
        error = CreationErrorOnce(folder);
        return IsPassingError(error);
    });
    return error;
}

} // namespace

Files::Files(const std::filesystem::path& folder)
    : _folder(std::filesystem::absolute(folder)), _killedWrites(std::make_shared<KilledWrites>()) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
        throw std::runtime_error(fmt::format("Could not create {}: {}", _folder.string(), error.message()));
    // Else the game would play, and every save would fail.
    if (const int refusal = CreationError(_folder))
        throw std::runtime_error(
            fmt::format("Could not create a file in {}: {}", _folder.string(), std::strerror(refusal)));
}

Files::~Files() = default;

bool Files::Exists(std::string_view name) const {
    WaitFor(name);
    std::error_code ignored;
    return std::filesystem::status(PathOf(name), ignored).type() != std::filesystem::file_type::not_found;
}

bool Files::IsFolder(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::symlink_status(PathOf(name), ignored).type() == std::filesystem::file_type::directory;
}

FileResult Files::Read(std::string_view name, std::size_t maxBytes) const {
    return ReadRegular(name, maxBytes, false);
}

FileResult Files::ReadEnd(std::string_view name, std::size_t maxBytes) const {
    return ReadRegular(name, maxBytes, true);
}

FileResult Files::ReadRegular(std::string_view name, std::size_t maxBytes, bool isEndWanted) const {
    WaitFor(name);
    const auto path = PathOf(name);
    const FileCalls calls = Calls();
    RegularFileRead read = ReadRegularFile(path, {.maxBytes = maxBytes,
                                                  .isEndWanted = isEndWanted,
                                                  .name = name,
                                                  .attempt = [&](FileStep step, const std::function<long()>& call) {
                                                      return calls.Attempt(step, name, call);
                                                  }});
    const bool isMissing = read.IsMissing();
    return {.error = std::move(read.error),
            .bytes = std::move(read.bytes),
            .isMissing = isMissing,
            .isUnfit = read.isUnfit || (read.isUnopened && !isMissing && !read.isPassing && LiesThere(path)),
            .isUnanswered = read.isPassing};
}

FileResult Files::ReadOrSetAside(std::string_view name, std::size_t maxBytes) {
    return SetAsideIfUnfit(name, Read(name, maxBytes));
}

FileResult Files::ReadEndOrSetAside(std::string_view name, std::size_t maxBytes) {
    return SetAsideIfUnfit(name, ReadEnd(name, maxBytes));
}

FileResult Files::SetAsideIfUnfit(std::string_view name, FileResult read) {
    if (read.isUnfit)
        (void)SetAside(name, read.error);
    else if (!read && !read.isMissing)
        LogLine(read.error);
    return read;
}

FileResult Files::SetAside(std::string_view name, std::string_view why, std::optional<std::size_t> maxBytesToCopy) {
    WaitFor(name);
    const std::string aside = fmt::format("{}.damaged", name);
    std::string taken;
    FileResult kept;
    if (maxBytesToCopy) {
        const FileResult original = Read(name, *maxBytesToCopy);
        kept = original ? Calls().WriteAside(name, original.bytes, aside, taken) : original;
    }
    // A copy that landed and was not synced is kept all the same.
    if (!maxBytesToCopy || (!kept && !kept.isUnsynced)) {
        Forget(name);
        kept = Calls().MoveAside(name, aside, taken);
    }
    if (kept || kept.isUnsynced)
        Log("{}. It was set aside as {}.", why, taken);
    else
        Log("{}. {}", why, kept.error);
    return kept;
}

FileResult Files::Write(std::string_view name, std::string_view bytes, std::size_t maxBytes, FileAccess access) {
    if (bytes.size() > maxBytes) {
        FileResult refused = TooLongToWrite(name, bytes.size(), maxBytes);
        LogLine(refused.error);
        return refused;
    }
    WaitFor(name);
    Forget(name);
    return Calls().Replace(name, bytes, access);
}

FileResult Files::Delete(std::string_view name) {
    WaitFor(name);
    Forget(name);
    return Calls().Remove(name);
}

FileResult Files::DeleteLeftovers(std::string_view name) {
    // A write under way leaves its temporary file until it ends.
    WaitFor(name);
    std::vector<std::string> names;
    if (FileResult listed = List(names); !listed)
        return FileFailure("look for the copies of", name);
    const std::string prefix = fmt::format("{}.", name);
    for (const std::string& leftover : names) {
        if (!leftover.starts_with(prefix))
            continue;
        if (FileResult deleted = Delete(leftover); !deleted)
            return deleted;
    }
    return {};
}

FileResult Files::List(std::vector<std::string>& names) const {
    const auto list = [&] {
        names.clear();
        std::error_code error;
        for (std::filesystem::directory_iterator entry(_folder, error), end; !error && entry != end;
             entry.increment(error))
            names.push_back(entry->path().filename());
        errno = error.value();
        return error ? -1L : 0L;
    };
    if (Calls().Attempt(FileStep::List, _folder.filename().string(), list) < 0)
        return FileFailure("list the files of", _folder.string());
    return {};
}

FileResult Files::Rename(std::string_view from, std::string_view to) {
    WaitFor(from);
    WaitFor(to);
    Forget(from);
    Forget(to);
    const auto source = PathOf(from);
    const auto target = PathOf(to);
    const FileCalls calls = Calls();
    if (calls.Attempt(FileStep::Rename, from, [&] { return ::rename(source.c_str(), target.c_str()); }) < 0)
        return FileFailure("rename", from);
    return calls.SyncFolder(to);
}

void Files::WriteLater(std::string_view name, std::string bytes, std::size_t maxBytes, FileAccess access,
                       WriteOrder order) {
    WriteLater(
        name, [bytes = std::move(bytes)]() mutable { return std::move(bytes); }, maxBytes, access, order);
}

void Files::WriteLater(std::string_view name, std::function<std::string()> makeBytes, std::size_t maxBytes,
                       FileAccess access, WriteOrder order) {
    if (!_writer)
        _writer = std::make_unique<FileWriter>();
    _writer->Add(name, std::move(makeBytes), maxBytes, access, Calls(), order);
}

void Files::DeleteLater(std::string_view name, WriteOrder order) {
    WriteLater(name, FileWriter::MakeBytes(), 0, FileAccess::Default, order);
}

std::uint64_t Files::LastWriteOf(std::string_view name) const {
    return _writer ? _writer->LastWriteOf(name) : 0;
}

WriteOutcome Files::Outcome(std::string_view name, std::uint64_t write) const {
    if (!_writer)
        return write == 0 ? WriteOutcome::Landed : WriteOutcome::Failed;
    return _writer->Outcome(name, write);
}

WriteOutcome Files::AwaitOutcome(std::string_view name, std::uint64_t write) const {
    return _writer ? _writer->AwaitOutcome(name, write) : Outcome(name, write);
}

void Files::WaitForWrites() {
    if (_writer)
        _writer->WaitForAll();
}

bool Files::TakeFailedWrite(std::string_view name) {
    return _writer && _writer->TakeFailure(name);
}

FileCalls Files::Calls() const {
    return {_folder, shouldWaitForDisk, shouldFail, failWith, _killedWrites};
}

void Files::WaitFor(std::string_view name) const {
    if (_writer)
        _writer->WaitFor(name);
}

void Files::Forget(std::string_view name) {
    if (_writer)
        _writer->Forget(name);
}

} // namespace platform
