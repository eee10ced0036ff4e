#include "platform/storage/FolderLock.h"

#include "platform/storage/FileCalls.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr std::string_view LINK_EXTENSION = ".link";
/// A link is a line of a command.
constexpr std::size_t MAX_LINK_BYTES = 64 * 1024;

} // namespace

FolderLock::FolderLock(Files& files) : _files(files), _folder(files.OpenFolder()) {
    if (!_folder)
        throw std::runtime_error(fmt::format("Could not lock {}: {}", files.folder().string(), std::strerror(errno)));
    int error = 0;
    TryWhilePassing([&] {
        error = ::flock(_folder.number(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        return error != EWOULDBLOCK && IsPassingError(error);
    });
    // On a file system without locks the game still has to start.
    _isHeld = error == 0 || error == ENOLCK || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS;
    if (!_isHeld && error != EWOULDBLOCK)
        throw std::runtime_error(fmt::format("Could not lock {}: {}", files.folder().string(), std::strerror(error)));
}

FileResult FolderLock::HandOver(std::string_view link) {
    return _files.Write(fmt::format("{}{}", ::getpid(), LINK_EXTENSION), link, MAX_LINK_BYTES, FileAccess::OwnerOnly);
}

std::vector<std::string> FolderLock::TakeLinks() {
    std::vector<std::string> links;
    std::vector<std::string> undeleted;
    while (!_deleting.empty() && _deleting.front().deletion.outcome() != WriteOutcome::Pending) {
        Deleting& ended = _deleting.front();
        if (ended.deletion.outcome() == WriteOutcome::Landed)
            links.push_back(std::move(ended.link));
        else
            undeleted.push_back(std::move(ended.name));
        _deleting.pop_front();
    }
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(_files.folder(), ignored)) {
        if (entry.path().extension() != LINK_EXTENSION)
            continue;
        const std::string name = entry.path().filename();
        // A link whose deletion failed just now waits for the next look, so that a disk that refuses is not asked in
        // every frame.
        if (std::ranges::find(_deleting, name, &Deleting::name) != _deleting.end() ||
            std::ranges::find(undeleted, name) != undeleted.end())
            continue;
        // What is unfit, like a pipe or a folder, is set aside, and so never looked at again.
        if (FileResult link = _files.ReadOrSetAside(name, MAX_LINK_BYTES); link) {
            _files.DeleteLater(name);
            _deleting.emplace_back(name, _files.LastWriteOf(name), std::move(link.bytes));
        }
    }
    return links;
}

} // namespace platform
