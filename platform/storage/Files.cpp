#include "platform/storage/Files.h"

#include "platform/Log.h"
#include "platform/storage/Descriptor.h"
#include "platform/storage/FileCalls.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/GameFiles.h"
#include "platform/storage/OwnFolder.h"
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

/// Makes the folder and those above it that are not there, each of mode 0700, and gives those it made, the outermost
/// first. A look or a making that meets an error that may pass is tried again, and a folder that another made meanwhile
/// is taken as it is.
std::vector<std::filesystem::path> MakeFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path path = folder;; path = path.parent_path()) {
        struct stat status = {};
        int looked = -1;
        TryWhilePassing([&] {
            looked = ::stat(path.c_str(), &status);
            return looked < 0 && IsPassingError(errno);
        });
        if (looked == 0 && S_ISDIR(status.st_mode))
            break;
        if (looked == 0)
            errno = ENOTDIR;
        if (looked == 0 || errno != ENOENT || path == path.parent_path())
            throw std::runtime_error(fmt::format("Could not create {}: {}", folder.string(), std::strerror(errno)));
        missing.push_back(path);
    }
    std::vector<std::filesystem::path> made;
    for (auto path = missing.rbegin(); path != missing.rend(); path++) {
        int result = -1;
        TryWhilePassing([&] {
            result = ::mkdir(path->c_str(), 0700);
            return result < 0 && IsPassingError(errno);
        });
        struct stat status = {};
        if (result < 0 && !(errno == EEXIST && ::stat(path->c_str(), &status) == 0 && S_ISDIR(status.st_mode)))
            throw std::runtime_error(fmt::format("Could not create {}: {}", folder.string(), std::strerror(errno)));
        if (result == 0)
            made.push_back(*path);
    }
    return made;
}

} // namespace

Files::Files(const std::filesystem::path& folder)
    : _folder(std::filesystem::absolute(folder)), _killedWrites(std::make_shared<KilledWrites>()) {
    _madeFolders = MakeFolders(_folder);
    try {
        // Nothing is written in a folder that is not the player's own, not even to see whether it can be.
        if (std::string why = WhyNotOwnFolder(_folder, "the park"); !why.empty())
            throw std::runtime_error(why);
        // Else the game would play, and every save would fail.
        if (const int refusal = CreationError(_folder))
            throw std::runtime_error(
                fmt::format("Could not create a file in {}: {}", _folder.string(), std::strerror(refusal)));
        RequireOwnPlaces();
    } catch (...) {
        RemoveFoldersMade();
        throw;
    }
}

void Files::RequireOwnPlaces() const {
    for (const std::string_view name : GAME_FILES) {
        struct stat status = {};
        if (::lstat(PathOf(name).c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            continue;
        // A link that cannot be followed now is taken as damaged at its read, and one that leads to no regular file
        // gives way to the file at its write: either way the file is written in this folder.
        std::filesystem::path place;
        std::vector<std::filesystem::path> passed;
        const FileResult looked = Calls().FolderOf(name, place, passed);
        // Whoever may write in a folder on the way may lead the next write anywhere. One that is not there, or cannot
        // be searched, leads nowhere now, as its link does.
        for (const std::filesystem::path& folder : passed) {
            struct stat found = {};
            if (folder == _folder || ::stat(folder.c_str(), &found) != 0)
                continue;
            const bool isWritten = looked && place != _folder && folder == place;
            if (std::string why = isWritten ? WhyNotOwnFolder(folder, name) : WhyNotSafeToPass(folder, name);
                !why.empty())
                throw std::runtime_error(why);
        }
        if (!looked || place == _folder)
            continue;
        if (const int refusal = CreationError(place))
            throw std::runtime_error(fmt::format("Could not create a file in {}, where {} leads: {}", place.string(),
                                                 name, std::strerror(refusal)));
    }
}

void Files::RemoveFoldersMade() {
    WaitForWrites();
    for (auto made = _madeFolders.rbegin(); made != _madeFolders.rend(); made++) {
        if (::rmdir(made->c_str()) != 0)
            break;
    }
    _madeFolders.clear();
}

Descriptor Files::OpenFolder() const {
    const FileCalls calls = Calls();
    long opened = -1;
    TryWhilePassing([&] {
        opened = calls.Attempt(FileStep::Open, _folder.filename().string(),
                               [&] { return ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        return opened < 0 && IsPassingError(errno);
    });
    return Descriptor(opened);
}

bool Files::KeepToOwner(std::string_view name) {
    WaitFor(name);
    const Descriptor file(::open(PathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status = {};
    if (!file || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return true;
    if (status.st_uid != ::geteuid())
        return false;
    return (status.st_mode & 07777) == 0600 || ::fchmod(file.number(), 0600) == 0;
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
    RegularFileRead read = ReadRegularFile(
        path,
        {.maxBytes = maxBytes,
         .isEndWanted = isEndWanted,
         .name = name,
         .attempt = [&](FileStep step, const std::function<long()>& call) { return calls.Attempt(step, name, call); },
         .firstPassingPause = firstPassingPause});
    const bool isMissing = read.IsMissing();
    // A link that leads round in a loop, or to a name too long, is of no kind that the game writes. Whatever else kept
    // the file from being opened or read is no sign of what it holds.
    const bool isUnfit =
        read.isUnfit ||
        (read.isUnopened && (read.errorNumber == ELOOP || read.errorNumber == ENAMETOOLONG) && LiesThere(path));
    const bool isUnanswered = !read && !isMissing && !isUnfit;
    return {.error = std::move(read.error),
            .bytes = std::move(read.bytes),
            .isMissing = isMissing,
            .isUnfit = isUnfit,
            .isUnanswered = isUnanswered};
}

FileResult Files::ReadOrSetAside(std::string_view name, std::size_t maxBytes, IfUnreadable ifUnreadable) {
    return SetAsideIfUnfit(name, Read(name, maxBytes), ifUnreadable);
}

FileResult Files::ReadEndOrSetAside(std::string_view name, std::size_t maxBytes, IfUnreadable ifUnreadable) {
    return SetAsideIfUnfit(name, ReadEnd(name, maxBytes), ifUnreadable);
}

FileResult Files::SetAsideIfUnfit(std::string_view name, FileResult read, IfUnreadable ifUnreadable) {
    if (read.isUnfit) {
        (void)SetAside(name, read.error);
    } else if (read.isUnanswered && ifUnreadable == IfUnreadable::StopTheStart) {
        throw std::runtime_error(fmt::format("{}. It stays as it is, and the game starts once it can read {}",
                                             read.error, PathOf(name).string()));
    } else if (read.isUnanswered) {
        Hold(name, read.error);
        Log("{}. It stays as it is, and this run writes none of it.", read.error);
    }
    return read;
}

void Files::SetAsideIfNoRegularFile(std::string_view name) {
    WaitFor(name);
    const auto path = PathOf(name);
    struct stat status = {};
    if (Calls().Attempt(FileStep::Look, name, [&] { return ::stat(path.c_str(), &status); }) == 0 &&
        !S_ISREG(status.st_mode))
        (void)SetAside(name, fmt::format("{} is no regular file", name));
}

FileResult Files::SetAside(std::string_view name, std::string_view why, std::optional<std::size_t> maxBytesToCopy) {
    WaitFor(name);
    const std::string aside = fmt::format("{}.damaged", name);
    std::string taken;
    FileResult kept;
    if (maxBytesToCopy) {
        const FileResult original = Read(name, *maxBytesToCopy);
        // What stays under the name, as a link does, is found again by every start until a save replaces it.
        if (const auto newest = original ? NewestAside(name) : std::nullopt) {
            if (const FileResult earlier = Read(*newest, *maxBytesToCopy); earlier && earlier.bytes == original.bytes) {
                Log("{}. It was set aside as {} before.", why, *newest);
                return {};
            }
        }
        kept = original ? Calls().WriteAside(name, original.bytes, aside, taken) : original;
    }
    // A copy that landed and was not synced is kept all the same.
    if (!maxBytesToCopy || (!kept && !kept.isUnsynced)) {
        Forget(name);
        kept = Calls().MoveAside(name, aside, taken);
    }
    if (kept || kept.isUnsynced) {
        Log("{}. It was set aside as {}.", why, taken);
    } else {
        Hold(name, std::string(why));
        Log("{}. {}. It stays as it is, and this run writes none of it.", why, kept.error);
    }
    return kept;
}

namespace {

/// The number of a copy set aside from the file: 1 for "FILE.damaged", N for "FILE.damaged.N".
std::optional<int> AsideNumber(std::string_view name, std::string_view file) {
    constexpr std::string_view DAMAGED = ".damaged";
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(DAMAGED))
        return std::nullopt;
    const std::string_view rest = name.substr(file.size() + DAMAGED.size());
    if (rest.empty())
        return 1;
    const std::string_view digits = rest.substr(1);
    if (rest[0] != '.' || digits.empty() || digits.size() > 9 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int number = std::stoi(std::string(digits));
    return number >= 2 ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<std::string> Files::NewestAside(std::string_view name) const {
    std::vector<std::string> names;
    if (!List(names))
        return std::nullopt;
    std::optional<std::string> newest;
    int newestNumber = 0;
    for (std::string& found : names) {
        if (const auto number = AsideNumber(found, name); number && *number > newestNumber) {
            newestNumber = *number;
            newest = std::move(found);
        }
    }
    return newest;
}

bool Files::IsLeftoverOf(std::string_view name, std::string_view file) {
    return IsTemporaryOf(name, file) || AsideNumber(name, file);
}

bool Files::IsOwn(std::string_view name) const {
    struct stat status = {};
    return ::lstat(PathOf(name).c_str(), &status) == 0 && status.st_uid == ::geteuid();
}

void Files::Hold(std::string_view name, std::string why) {
    _held.insert_or_assign(std::string(name), std::move(why));
}

std::optional<std::string> Files::WhyHeld(std::string_view name) const {
    const auto held = _held.find(name);
    return held == _held.end() ? std::nullopt : std::optional(held->second);
}

FileResult Files::Write(std::string_view name, std::string_view bytes, std::size_t maxBytes, FileAccess access) {
    if (bytes.size() > maxBytes) {
        FileResult refused = TooLongToWrite(name, bytes.size(), maxBytes);
        LogLine(refused.error);
        return refused;
    }
    if (_held.contains(name))
        return {.error = fmt::format("Did not write {}: it stays as it is in this run", name)};
    WaitFor(name);
    Forget(name);
    return Calls().Replace(name, bytes, access);
}

FileResult Files::Delete(std::string_view name) {
    WaitFor(name);
    Forget(name);
    FileResult deleted = Calls().Remove(name);
    if (deleted || deleted.isUnsynced)
        _held.erase(std::string(name));
    return deleted;
}

FileResult Files::DeleteLeftovers(std::string_view name) {
    // A write under way leaves its temporary file until it ends.
    WaitFor(name);
    std::vector<std::string> names;
    if (FileResult listed = List(names); !listed)
        return FileFailure("look for the copies of", name);
    for (const std::string& leftover : names) {
        if (!IsLeftoverOf(leftover, name) || !IsOwn(leftover))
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
    _held.erase(std::string(to));
    if (const auto held = _held.find(from); held != _held.end()) {
        std::string why = std::move(held->second);
        _held.erase(held);
        Hold(to, std::move(why));
    }
    return calls.SyncFolder(to);
}

bool Files::WriteLater(std::string_view name, std::string bytes, std::size_t maxBytes, FileAccess access,
                       WriteOrder order) {
    return WriteLater(
        name, [bytes = std::move(bytes)]() mutable { return std::move(bytes); }, maxBytes, access, order);
}

bool Files::WriteLater(std::string_view name, std::function<std::string()> makeBytes, std::size_t maxBytes,
                       FileAccess access, WriteOrder order) {
    if (_held.contains(name))
        return false;
    if (!_writer)
        _writer = std::make_unique<FileWriter>();
    _writer->Add(name, std::move(makeBytes), maxBytes, access, Calls(), order);
    return true;
}

void Files::DeleteLater(std::string_view name, WriteOrder order) {
    (void)WriteLater(name, FileWriter::MakeBytes(), 0, FileAccess::Default, order);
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
