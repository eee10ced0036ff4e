#pragma once

#include "platform/storage/Files.h"

namespace platform {

/// The system calls of `Files` in one folder, with the wishes of a test as they stood when this was made. A copy can
/// run on another thread.
struct FileCalls {
    std::filesystem::path folder;
    bool shouldWaitForDisk = true;
    std::function<bool(FileStep, std::string_view name)> shouldFail;

    /// Runs a system call that returns a negative number and sets errno when it fails.
    long Attempt(FileStep step, std::string_view name, const std::function<long()>& call) const;
    /// Temporary file, sync, rename, sync of the folder: whatever fails, the file holds either all of the old bytes or
    /// all of the new.
    FileResult Replace(std::string_view name, std::string_view bytes, FileAccess access) const;
    FileResult SyncFolder(std::string_view name) const;

private:
    FileResult WriteTemporary(std::string_view name, const std::filesystem::path& path, std::string_view bytes,
                              FileAccess access) const;
};

/// "Could not VERB NAME: " and the reason that errno gives.
FileResult FileFailure(std::string_view verb, std::string_view name);
/// Why a write of `size` bytes, more than the file's reader takes, was refused.
FileResult TooLongToWrite(std::string_view name, std::size_t size, std::size_t maxBytes);

} // namespace platform
