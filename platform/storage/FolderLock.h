#pragma once

#include "platform/storage/Descriptor.h"
#include "platform/storage/Files.h"

#include <vector>

namespace platform {

/// Keeps a data folder to one game at a time, and carries links from later starts to that game. The lock goes with its
/// process, so a crash leaves none behind.
class FolderLock {
public:
    explicit FolderLock(Files& files);

    /// False when another game has the folder.
    bool isHeld() const { return _isHeld; }

    /// Leaves a link for the game that has the folder. An empty one only calls its window to the front.
    FileResult HandOver(std::string_view link);
    /// The links left since the last call.
    std::vector<std::string> TakeLinks();

private:
    Files& _files;
    Descriptor _folder;
    bool _isHeld;
};

} // namespace platform
