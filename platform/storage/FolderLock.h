#pragma once

#include "platform/storage/Descriptor.h"
#include "platform/storage/Files.h"
#include "platform/storage/WriteWatch.h"

#include <list>
#include <vector>

namespace platform {

/// Keeps a data folder to one game at a time, and carries links from later starts to that game. The lock goes with its
/// process, so a crash leaves none behind.
class FolderLock {
public:
    /// Throws one line where the folder cannot be opened, or its lock asked, even after errors that may pass; only a
    /// file system that has no locks lets the game go on without one.
    explicit FolderLock(Files& files);

    /// False when another game has the folder.
    bool isHeld() const { return _isHeld; }

    /// Leaves a link for the game that has the folder. An empty one only calls its window to the front.
    FileResult HandOver(std::string_view link);
    /// The links left since the last call, each once its deletion has landed on the disk, so that neither a later call
    /// nor a start after a kill finds it again. The deletion goes through the files' writer, so a link found now is
    /// given by a later call; one whose deletion fails stays where it is, for the next look to try again.
    std::vector<std::string> TakeLinks();
    /// A link found waits for its deletion to land, and `TakeLinks` should be asked again.
    bool isTaking() const { return !_deleting.empty(); }

private:
    struct Deleting {
        Deleting(std::string name, std::uint64_t write, std::string link)
            : name(name), deletion(std::move(name), write), link(std::move(link)) {}

        std::string name;
        WriteWatch deletion;
        std::string link;
    };

    Files& _files;
    Descriptor _folder;
    bool _isHeld = false;
    /// In the order handed over, which is the order in which they end.
    std::list<Deleting> _deleting;
};

} // namespace platform
