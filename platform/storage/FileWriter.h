#pragma once

#include "platform/host/BackgroundWork.h"
#include "platform/storage/FileCalls.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace platform {

/// A thread that replaces whole files, so that the game thread need not wait for the disk. It writes in the order of
/// handing over, one file at a time, and a write that has not begun gives way to a newer one of the same file, which
/// takes its place in line unless a write between them must land before all that follow it. A failure is logged on
/// the game thread, before the next frame or when the host waits at a pause.
///
/// A write of the very bytes, and the access, of the file's last write, which landed, to the file that it left there,
/// found unchanged, lands without touching the disk: the disk holds them already, as that write synced them, so what
/// waits for the write to land may go on as it would. Anything else that changed the file since, through `Files` or
/// not, makes it a write again.
class FileWriter final : private BackgroundWork {
public:
    /// Runs on the writer thread, so it must own all that it uses. An empty one deletes the file.
    using MakeBytes = std::function<std::string()>;

    FileWriter();
    /// Ends every write that was handed over, then the thread.
    ~FileWriter();

    /// Gives the write's number: the first is 1, and each one handed over after it has a higher one. Bytes made longer
    /// than `maxBytes` fail the write, and leave the file as it was.
    std::uint64_t Add(std::string_view name, MakeBytes makeBytes, std::size_t maxBytes, FileAccess access,
                      FileCalls calls, WriteOrder order = WriteOrder::Loose);
    /// Waits until no write of the file is waiting or under way.
    void WaitFor(std::string_view name);
    /// The number of the last write of the file handed over, or 0.
    std::uint64_t LastWriteOf(std::string_view name);
    /// How the write of that number has gone. One that gave way to a newer write of the file goes as that one does.
    WriteOutcome Outcome(std::string_view name, std::uint64_t write);
    /// The same, once that write has ended. A number above the file's last write handed over has failed.
    WriteOutcome AwaitOutcome(std::string_view name, std::uint64_t write);
    /// Waits until every write handed over has ended, and logs those that failed.
    void WaitForAll();
    /// Whether a write of the file has failed since this was last asked.
    bool TakeFailure(std::string_view name);
    /// After a change of the file that is no write of this thread's, so that the next write of it is made whole.
    void Forget(std::string_view name);

private:
    struct Job {
        std::string name;
        MakeBytes makeBytes;
        std::size_t maxBytes;
        FileAccess access;
        FileCalls calls;
        std::uint64_t number;
        WriteOrder order;
    };
    /// Of one file, by write number. A file's writes end in the order of their numbers.
    struct Progress {
        std::uint64_t handedOver = 0;
        std::uint64_t ended = 0;
        std::uint64_t landed = 0;
    };
    struct Failure {
        std::string name;
        std::string error;
    };
    /// What tells a file from another under the same name, and from itself before a change.
    struct Identity {
        dev_t device = 0;
        ino_t number = 0;
        off_t size = 0;
        std::int64_t modified = 0;
        std::int64_t changed = 0;
        bool operator==(const Identity&) const = default;
    };
    /// The last write of a file, which landed: its bytes and the file that holds them.
    struct Landed {
        std::string bytes;
        FileAccess access;
        Identity file;
    };

    void Run();
    /// Writes, unless `last` shows that the file holds the bytes already, and leaves in `last` what this write left.
    static FileResult Write(const Job& job, std::optional<Landed>& last);
    /// Of the file that the name, or its links, lead to, if it is a regular file.
    static std::optional<Identity> IdentityOf(const Job& job);
    /// Under the lock.
    bool IsPending(std::string_view name) const;
    WriteOutcome OutcomeUnderLock(std::string_view name, std::uint64_t write) const;
    /// Logs what the thread found. Only on the game thread.
    void ReportFailures();

    void Poll() override { ReportFailures(); }
    void Settle() override { WaitForAll(); }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Job> _waiting;
    /// The name of the file under way, or empty.
    std::string _writing;
    std::vector<Failure> _failures;
    std::uint64_t _writesHandedOver = 0;
    std::map<std::string, Progress, std::less<>> _progress;
    /// Taken out while the file is written.
    std::map<std::string, Landed, std::less<>> _landed;
    bool _shouldStop = false;
    /// Failed and not yet asked about; only the game thread uses it.
    std::set<std::string, std::less<>> _failedFiles;
    std::thread _thread;
};

} // namespace platform
