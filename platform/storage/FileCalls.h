#pragma once

#include "platform/storage/Files.h"

#include <sys/types.h>

#include <map>
#include <mutex>
#include <vector>

namespace platform {

/// What killed writes of earlier runs left, of the form that a write gives its temporary file, in each folder that a
/// run has written in. Each folder is listed once a run, at its first write there: no write of this run has made a
/// temporary file there before, and no other run writes there meanwhile, so what the listing finds stays all there is.
struct KilledWrites {
    std::mutex mutex;
    /// By the folder's device and number, the names not yet deleted.
    std::map<std::pair<dev_t, ino_t>, std::vector<std::string>> found;
};

/// The system calls of `Files` in one folder, with the wishes of a test as they stood when this was made. A copy can
/// run on another thread.
struct FileCalls {
    std::filesystem::path folder;
    bool shouldWaitForDisk = true;
    std::function<bool(FileStep, std::string_view name)> shouldFail;
    int failWith = EIO;
    /// Shared by the copies that one `Files` makes, for the whole run.
    std::shared_ptr<KilledWrites> killedWrites = std::make_shared<KilledWrites>();

    /// Runs a system call that returns a negative number and sets errno when it fails, again at once while a signal
    /// cuts it short, a bounded number of times.
    long Attempt(FileStep step, std::string_view name, const std::function<long()>& call) const;
    /// Temporary file, sync, rename, sync of the folder: whatever fails, the file holds either all of the old bytes or
    /// all of the new. A link to a regular file, also through other links and into another folder, stays: the file it
    /// leads to is replaced so, in its own folder, and keeps its owner and its mode, less what others may do with an
    /// owner-only one. Whatever else lies under the name is replaced by the file.
    ///
    /// The temporary file is this write's own: created beside that file under a name that nothing held, of the form
    /// "FILE.XXXXXXXX.tmp" with random letters, which only a write makes. What killed writes of the file left so, and
    /// only that, is deleted at its first write of the run; whatever else lies beside it, such as a "FILE.tmp", is
    /// never touched.
    FileResult Replace(std::string_view name, std::string_view bytes, FileAccess access) const;
    /// Renames the file to `aside`, or to the first of "aside.2", "aside.3" and so on under which nothing lies, not
    /// even a link that leads nowhere, and never in place of anything. `taken` is the name that it took.
    FileResult MoveAside(std::string_view name, const std::string& aside, std::string& taken) const;
    /// The same for a new file of the bytes, which lands whole or not at all.
    FileResult WriteAside(std::string_view name, std::string_view bytes, const std::string& aside,
                          std::string& taken) const;
    /// Unlinks the file and syncs the folder. Deleting a file that is not there succeeds.
    FileResult Remove(std::string_view name) const;
    FileResult SyncFolder(std::string_view name) const;
    /// The folder in which a write of the file replaces one: that of the regular file that its link leads to, also
    /// through other links, or else this one. It fails where the write would, for want of a look at the link.
    /// `passed` gets each folder that a link on the way leads into, whatever lies there, in their order: whoever may
    /// write in one may make the next write go elsewhere.
    FileResult FolderOf(std::string_view name, std::filesystem::path& where,
                        std::vector<std::filesystem::path>& passed) const;

private:
    /// Where the bytes of a file go: the folder and the name of the file that is replaced.
    struct Place {
        std::filesystem::path folder;
        std::string file;
        bool operator==(const Place&) const = default;
    };

    FileResult Look(std::string_view name, Place& place, std::vector<std::filesystem::path>* passed = nullptr) const;
    /// Replaces the file of the place, unless `Look` finds another place by the time of the rename.
    FileResult ReplaceAt(std::string_view name, const Place& place, std::string_view bytes, FileAccess access,
                         Place& found) const;
    /// Creates, writes and syncs a temporary file of its own beside `file` in the folder, and gives its name.
    FileResult WriteTemporary(std::string_view name, int folderNumber, const std::string& file, std::string_view bytes,
                              FileAccess access, std::string& temporary) const;
    /// Renames `from` to the first free name of `aside` as `MoveAside` does, within the folder.
    FileResult RenameAside(std::string_view name, int folderNumber, const std::string& from, const std::string& aside,
                           std::string& taken) const;
    /// A close that fails only because a signal broke it off has closed the file all the same.
    bool Close(std::string_view name, int number) const;
    /// Deletes what killed writes of `file` left in the folder: only a regular file of this user's, under a name that a
    /// write gave it, and not linked elsewhere. One that cannot be deleted now, or a folder that cannot be listed, is
    /// left to the next write.
    void DeleteKilledWrites(std::string_view name, int folderNumber, const std::string& file) const;
    /// The names in the folder of the form that a write gives its temporary file.
    bool ListKilledWrites(std::string_view name, int folderNumber, std::vector<std::string>& found) const;
    FileResult SyncFolder(std::string_view name, int folderNumber) const;
};

/// Whether a call that failed so met a trouble that may pass by itself: the disk, the memory or the open files of the
/// system, or a signal. The file is then neither missing nor damaged, and a call tried again may work. Reads and
/// writes take errors so alike.
bool IsPassingError(int errorNumber);
/// Makes the attempt, which tells whether it met such a trouble, again while it does, for about a second at most, at
/// pauses that double from a few milliseconds, so that a burst of such errors changes nothing.
void TryWhilePassing(const std::function<bool()>& isPassing,
                     std::chrono::milliseconds firstPause = FIRST_PASSING_PAUSE);
/// Whether the name is one that a write of the file gives its temporary file, "FILE.XXXXXXXX.tmp".
bool IsTemporaryOf(std::string_view name, std::string_view file);
/// "Could not VERB NAME: " and the reason that errno gives.
FileResult FileFailure(std::string_view verb, std::string_view name);
/// Why a write of `size` bytes, more than the file's reader takes, was refused.
FileResult TooLongToWrite(std::string_view name, std::size_t size, std::size_t maxBytes);

} // namespace platform
