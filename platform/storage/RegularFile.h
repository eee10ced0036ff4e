#pragma once

#include "platform/storage/Files.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// How `ReadRegularFile` reads.
struct RegularFileReading {
    /// The most that the file may hold; with `isEndWanted`, the most of its end that is read.
    std::size_t maxBytes = 0;
    /// A longer file gives its last `maxBytes` bytes instead of being unfit.
    bool isEndWanted = false;
    /// What the errors call the file; its path when empty.
    std::string_view name;
    /// Runs each system call: one that returns a negative number and sets errno when it fails. Without one the call
    /// itself runs, again while a signal cuts it short.
    std::function<long(FileStep, const std::function<long()>&)> attempt;
    /// Before the read starts again after an error that may pass.
    std::chrono::milliseconds firstPassingPause = FIRST_PASSING_PAUSE;
};

/// What `ReadRegularFile` gave.
struct RegularFileRead {
    std::string bytes;
    /// Empty when the read worked, else one plain line that names the file and gives the reason.
    std::string error;
    /// errno of the system call that failed, or 0.
    int errorNumber = 0;
    /// The call that failed was the look at the file's kind or the opening: something may lie under the name that
    /// cannot be opened.
    bool isUnopened = false;
    /// The call that failed met a trouble that may pass (`IsPassingError`), and met it again each time the read was
    /// tried again: the file may be whole, and is not to be taken as damaged.
    bool isPassing = false;
    /// What lies under the name is no regular file, or is longer than the bound.
    bool isUnfit = false;

    explicit operator bool() const { return error.empty(); }
    /// Nothing lies under the name, or a link there leads nowhere.
    bool IsMissing() const;
};

/// Reads only a regular file, and never waits for the other end of a pipe or becomes a terminal's, so that whatever
/// lies under the name, the read is short and small: it takes at most one byte past the bound, even of a file that
/// grows meanwhile. Its kind is known before it is opened, so no device, pipe or socket is opened, and the file opened
/// is the one whose kind was asked. A file that is there but cannot be opened (no right to, a loop of links) gives
/// the reason that errno gives. A passing error, or another file put in its place meanwhile, makes the read start
/// again a few times, a few milliseconds apart, before it fails.
RegularFileRead ReadRegularFile(const std::filesystem::path& path, const RegularFileReading& how);

} // namespace platform
