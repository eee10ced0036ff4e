#pragma once

#include "platform/storage/Files.h"

namespace platform {

/// The system calls of `Files` in one folder, with the wishes of a test as they stood when this was made. A copy can
/// run on another thread.
struct FileCalls {
    std::filesystem::path folder;
    bool shouldWaitForDisk = true;
    std::function<bool(FileStep, std::string_view name)> shouldFail;
    int failWith = EIO;

    /// Runs a system call that returns a negative number and sets errno when it fails.
    long Attempt(FileStep step, std::string_view name, const std::function<long()>& call) const;
    /// Temporary file, sync, rename, sync of the folder: whatever fails, the file holds either all of the old bytes or
    /// all of the new. A link to a regular file, also through other links and into another folder, stays: the file it
    /// leads to is replaced so, in its own folder. Whatever else lies under the name is replaced by the file.
    FileResult Replace(std::string_view name, std::string_view bytes, FileAccess access) const;
    /// Unlinks the file and syncs the folder. Deleting a file that is not there succeeds.
    FileResult Remove(std::string_view name) const;
    FileResult SyncFolder(std::string_view name) const;

private:
    /// Where the bytes of a file go: the folder and the name of the file that is replaced.
    struct Place {
        std::filesystem::path folder;
        std::string file;
        bool operator==(const Place&) const = default;
    };

    FileResult Look(std::string_view name, Place& place) const;
    /// Replaces the file of the place, unless `Look` finds another place by the time of the rename.
    FileResult ReplaceAt(std::string_view name, const Place& place, std::string_view bytes, FileAccess access,
                         Place& found) const;
    FileResult WriteTemporary(std::string_view name, int folderNumber, const std::string& temporary,
                              std::string_view bytes, FileAccess access) const;
    FileResult SyncFolder(std::string_view name, int folderNumber) const;
};

/// Whether a call that failed so met a trouble that may pass by itself: the disk, the memory or the open files of the
/// system, or a signal. The file is then neither missing nor damaged, and a call tried again may work. Reads and
/// writes take errors so alike.
bool IsPassingError(int errorNumber);
/// "Could not VERB NAME: " and the reason that errno gives.
FileResult FileFailure(std::string_view verb, std::string_view name);
/// Why a write of `size` bytes, more than the file's reader takes, was refused.
FileResult TooLongToWrite(std::string_view name, std::size_t size, std::size_t maxBytes);

} // namespace platform
