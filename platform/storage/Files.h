#pragma once

#include "platform/Service.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// How a file operation went: true when it worked.
struct [[nodiscard]] FileResult {
    /// Empty on success, else one plain line.
    std::string error;
    /// What was read.
    std::string bytes;

    explicit operator bool() const { return error.empty(); }
};

enum class FileAccess { Default, OwnerOnly };

/// The system calls that `Files` is made of.
enum class FileStep { Open, Read, Write, Sync, Close, Rename, SyncFolder, Remove };

/// The files in the game's data folder, by name.
class Files final : public Service<Files> {
public:
    /// Creates the folder if need be, and throws when that fails.
    explicit Files(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return _folder; }
    std::filesystem::path PathOf(std::string_view name) const { return _folder / name; }

    /// True also for a file that is there but cannot be read.
    bool Exists(std::string_view name) const;
    FileResult Read(std::string_view name) const;
    /// Replaces the file in one step: whatever fails, it holds either all of the old bytes or all of the new.
    FileResult Write(std::string_view name, std::string_view bytes, FileAccess access = FileAccess::Default);
    /// Deleting a file that is not there succeeds.
    FileResult Delete(std::string_view name);
    FileResult Rename(std::string_view from, std::string_view to);
    /// Keeps a copy under `UnusedName(name + suffix)`.
    FileResult CopyAside(std::string_view name, std::string_view suffix = ".damaged");
    /// Renames to `UnusedName(name + suffix)`, which works on a file that cannot be read, too.
    FileResult MoveAside(std::string_view name, std::string_view suffix = ".damaged");
    /// The name itself or, when that is taken, the first free one of "name.2", "name.3" and so on.
    std::string UnusedName(const std::string& name) const;

    /// Off, writes do not wait for the disk. They still survive the end of the process, but not a power cut.
    bool shouldWaitForDisk = true;
    /// Asked before each system call, with the file's name; true makes that call fail.
    std::function<bool(FileStep, std::string_view name)> shouldFail;

private:
    /// Runs a system call that returns a negative number and sets errno when it fails.
    long Attempt(FileStep step, std::string_view name, const std::function<long()>& call) const;
    FileResult WriteTemporary(std::string_view name, const std::filesystem::path& path, std::string_view bytes,
                              FileAccess access);
    FileResult SyncFolder(std::string_view name);

    std::filesystem::path _folder;
};

} // namespace platform
