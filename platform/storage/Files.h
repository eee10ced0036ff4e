#pragma once

#include "platform/Service.h"
#include "platform/storage/Descriptor.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// How a file operation went: true when it worked.
struct [[nodiscard]] FileResult {
    /// Empty on success, else one plain line.
    std::string error;
    /// What was read.
    std::string bytes;
    /// On a failure in the sync of the folder, after the change itself: the file has been replaced, renamed or
    /// deleted, and stays so if the game is killed, though perhaps not through a power cut.
    bool isUnsynced = false;
    /// On a read: nothing lies under the name, or a link that leads nowhere.
    bool isMissing = false;
    /// On a read: what lies under the name is no regular file (a folder, a pipe, a socket, a device, a loop of links),
    /// or is longer than the reader takes. The game writes nothing so, so it is to be taken as damaged; a rename still
    /// moves it out of the way.
    bool isUnfit = false;
    /// On a read: what lies under the name could not be read for a reason that is not what it holds: no right to it,
    /// or a trouble that may pass (the disk, the memory, the open files of the system) that kept coming for about a
    /// second. It may be whole, and is not to be taken as damaged.
    bool isUnanswered = false;

    explicit operator bool() const { return error.empty(); }
};

enum class FileAccess { Default, OwnerOnly };

/// The pause before a call that met an error that may pass is tried again. Each pause doubles, ten tries in all.
constexpr std::chrono::milliseconds FIRST_PASSING_PAUSE{2};

/// What a read does with a file that is there and could not be read (`FileResult::isUnanswered`).
enum class IfUnreadable {
    /// It stays as it is, and this run writes none of it.
    Hold,
    /// It stays as it is, and the start stops: the read throws one line that names it and the reason.
    StopTheStart,
};

/// How a write handed over to `Files::WriteLater` has gone.
enum class WriteOutcome { Pending, Landed, Failed };

/// Whether a write handed over to `Files::WriteLater` may be overtaken by those handed over after it.
enum class WriteOrder {
    /// A newer write of another file that takes the place of an older one, still waiting, may land first.
    Loose,
    /// Every write handed over after it starts only once it has ended, as a file that the others name must land first.
    BeforeLaterWrites,
};

/// The system calls that `Files` is made of. `Look` asks what lies under a name, without opening it, and `LookOpened`
/// what an opened file is.
enum class FileStep { Open, Read, Write, Sync, Close, Rename, SyncFolder, Remove, List, Look, LookOpened };

class FileWriter;
struct FileCalls;
struct KilledWrites;

/// The files in the game's data folder, by name. Only one thread uses it; `WriteLater` has a thread of its own.
class Files final : public Service<Files> {
public:
    /// Creates the folder if need be, of mode 0700, and throws one plain line when that fails, when it is not the
    /// player's own (`WhyNotOwnFolder`), or when no file can be created in it. So it does, and writes nothing there,
    /// where a link of the game's files leads to a regular file in a folder of which either holds.
    explicit Files(const std::filesystem::path& folder);
    /// Ends the writes handed over first.
    ~Files();

    /// Removes the folders that this made, where they are still empty, for a start that stops before it plays.
    void RemoveFoldersMade();
    /// The folder itself, opened, tried again after an error that may pass; nothing when that kept failing.
    Descriptor OpenFolder() const;
    /// Makes a regular file that lies under the name, or where its link leads, of mode 0600 where it is this user's.
    /// False where it is another's, which only a write of the file, owner-only, makes the player's own.
    bool KeepToOwner(std::string_view name);

    const std::filesystem::path& folder() const { return _folder; }
    std::filesystem::path PathOf(std::string_view name) const { return _folder / name; }

    /// True also for a file that is there but cannot be read.
    bool Exists(std::string_view name) const;
    /// Whether a folder lies under the name, which no write of the file can replace. It asks at once, without waiting
    /// for a write of the file handed over.
    bool IsFolder(std::string_view name) const;
    /// Reads only a regular file of at most `maxBytes`, the bound of the file's kind, and never waits for the other end
    /// of a pipe, so that whatever lies under the name, the read is short and small. Its size is known without reading
    /// it.
    FileResult Read(std::string_view name, std::size_t maxBytes) const;
    /// The same, but of a longer file the last `maxBytes`.
    FileResult ReadEnd(std::string_view name, std::size_t maxBytes) const;
    /// Reads as `Read` does. What is unfit is set aside at once, so that the next write of the file replaces nothing
    /// of it; what is there and could not be read is held, or stops the start. Every failure but a missing file is
    /// logged, in one line, but one that stops the start, whose line is thrown.
    FileResult ReadOrSetAside(std::string_view name, std::size_t maxBytes,
                              IfUnreadable ifUnreadable = IfUnreadable::Hold);
    /// The same, as `ReadEnd` reads.
    FileResult ReadEndOrSetAside(std::string_view name, std::size_t maxBytes,
                                 IfUnreadable ifUnreadable = IfUnreadable::Hold);
    /// Does with a read of the file what `ReadOrSetAside` does: sets aside what it found unfit, holds what it could not
    /// read or stops the start, and logs a failure but a missing file.
    FileResult SetAsideIfUnfit(std::string_view name, FileResult read, IfUnreadable ifUnreadable);
    /// For a file that is never read: sets aside what lies under the name, or where its link leads, when it is no
    /// regular file, so that the next write replaces nothing of it and can land.
    void SetAsideIfNoRegularFile(std::string_view name);
    /// Keeps what lies under the name as "name.damaged", or the first of "name.damaged.2", ".3" and so on under which
    /// nothing lies, never in place of anything, and logs in one line why, and where it went or why it could not. It is
    /// moved, which works on a file that cannot be read, too. With `maxBytesToCopy`, a regular file of at most that
    /// many bytes, also one that a link leads to, is copied instead, so that the link stays in place; what cannot be
    /// copied is moved, and a copy is not made again while the newest copy set aside holds the same bytes. What could
    /// not be set aside is held.
    FileResult SetAside(std::string_view name, std::string_view why,
                        std::optional<std::size_t> maxBytesToCopy = std::nullopt);
    /// Keeps what lies under the name for the rest of the run: no write replaces it (`Write` fails, and `WriteLater`
    /// hands nothing over), as it may hold what the game could not read. The hold follows the file when `Rename`
    /// moves it, and ends when `Delete` deletes it.
    void Hold(std::string_view name, std::string why);
    /// Why the file is held, or nothing when it is not.
    std::optional<std::string> WhyHeld(std::string_view name) const;
    /// Whether the name is one that the game gives to what it makes of the file: a temporary file of its write
    /// ("FILE.XXXXXXXX.tmp") or a copy set aside ("FILE.damaged", "FILE.damaged.N").
    static bool IsLeftoverOf(std::string_view name, std::string_view file);
    /// Whether what lies under the name, itself and not where a link leads, is the user's own.
    bool IsOwn(std::string_view name) const;
    /// Replaces the file in one step: whatever fails, it holds either all of the old bytes or all of the new. More
    /// than `maxBytes`, the bound of its reader, are refused with a line in the log, and the file stays as it was, so
    /// that its next read does not take it as damaged.
    FileResult Write(std::string_view name, std::string_view bytes, std::size_t maxBytes,
                     FileAccess access = FileAccess::Default);
    /// Deleting a file that is not there succeeds.
    FileResult Delete(std::string_view name);
    /// Deletes the copies set aside from the file and what a killed write of it left (`IsLeftoverOf`), where they are
    /// the user's own. The file itself stays, and so does whatever else begins with its name.
    FileResult DeleteLeftovers(std::string_view name);
    /// Replaces a file of the new name, if there is one.
    FileResult Rename(std::string_view from, std::string_view to);
    /// The names of the files in the folder, in no order.
    FileResult List(std::vector<std::string>& names) const;

    /// Replaces the file as `Write` does, on a thread of its own, so that the caller does not wait for the disk. The
    /// writes go in the order of handing over, and one that has not begun gives way to a newer one of the same file,
    /// which takes its place in line unless a write between them was handed over with `WriteOrder::BeforeLaterWrites`.
    /// Every other call about the file waits for its write, and so sees what was last handed over. A failure is
    /// logged in a later frame, or at the pause; more than `maxBytes` fail so, and leave the file as it was. The bytes
    /// of the file's last write, which landed, to the same file unchanged since, land without touching the disk. A
    /// held file is not handed over, and gives false.
    bool WriteLater(std::string_view name, std::string bytes, std::size_t maxBytes,
                    FileAccess access = FileAccess::Default, WriteOrder order = WriteOrder::Loose);
    /// The same, with bytes that `makeBytes` makes on the writer's thread, and which it must own all it uses for.
    bool WriteLater(std::string_view name, std::function<std::string()> makeBytes, std::size_t maxBytes,
                    FileAccess access, WriteOrder order = WriteOrder::Loose);
    /// Deletes the file as `Delete` does, on the writer's thread, in its place among the writes handed over. A held
    /// file stays.
    void DeleteLater(std::string_view name, WriteOrder order = WriteOrder::Loose);
    /// The number of the last write of the file handed over to `WriteLater`, or 0. Later writes have higher numbers.
    std::uint64_t LastWriteOf(std::string_view name) const;
    /// Whether the write of that number has landed on the disk, without waiting for it: one that gave way to a newer
    /// write of the file goes as that one does, and a later write that landed counts for the earlier ones too.
    WriteOutcome Outcome(std::string_view name, std::uint64_t write) const;
    /// The same, once that write has ended. A number above the file's last write handed over has failed at once, as
    /// no write that could end it is on its way.
    WriteOutcome AwaitOutcome(std::string_view name, std::uint64_t write) const;
    /// Waits until every write handed over has ended, and logs those that failed.
    void WaitForWrites();
    /// Whether a write handed over has failed since this was last asked. It has been logged.
    bool TakeFailedWrite(std::string_view name);

    /// Off, writes do not wait for the disk. They still survive the end of the process, but not a power cut.
    bool shouldWaitForDisk = true;
    /// Asked before each system call, with the file's name; true makes that call fail. A write handed over keeps the
    /// one that was set at the time.
    std::function<bool(FileStep, std::string_view name)> shouldFail;
    /// The errno of a call that `shouldFail` fails.
    int failWith = EIO;
    /// The first pause of a read tried again after an error that may pass; a test that makes errors keep coming may
    /// shorten it.
    std::chrono::milliseconds firstPassingPause = FIRST_PASSING_PAUSE;

private:
    FileCalls Calls() const;
    /// Throws where a link of the game's files leads to a folder that is not the player's, or where nothing can be
    /// made.
    void RequireOwnPlaces() const;
    FileResult ReadRegular(std::string_view name, std::size_t maxBytes, bool isEndWanted) const;
    /// The name of the newest copy set aside from the file, or nothing.
    std::optional<std::string> NewestAside(std::string_view name) const;
    /// Before a call about the file, so that it follows the writes of it handed over.
    void WaitFor(std::string_view name) const;
    /// After a change of the file on this thread, so that the writer writes it whole again.
    void Forget(std::string_view name);

    std::filesystem::path _folder;
    /// By the constructor, the outermost first.
    std::vector<std::filesystem::path> _madeFolders;
    /// What killed writes of earlier runs left, found at the first write in each folder.
    std::shared_ptr<KilledWrites> _killedWrites;
    /// Made at the first `WriteLater`.
    std::unique_ptr<FileWriter> _writer;
    /// Held files, and why.
    std::map<std::string, std::string, std::less<>> _held;
};

} // namespace platform
