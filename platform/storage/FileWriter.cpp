/*
 * Queues whole-file writes from callers and carries them out one at a time on a thread of its own.
 * `Add` puts a job in `_waiting`, `Run` takes the front one and passes it to `Write`, and the
 * result goes into `_progress` and, on failure, `_failures`. One mutex guards what both sides
 * share, and one condition variable announces both new jobs and ended ones. Failures stay in
 * `_failures` until `ReportFailures` logs them and notes the file names for `TakeFailure`.
 */
#include "platform/storage/FileWriter.h"

#include "platform/Log.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

namespace platform {

// `_thread` is declared last in the class, so every other member is constructed before `Run` can
// touch it.
FileWriter::FileWriter() : _thread([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(_mutex);
        _shouldStop = true;
    }
    // `Run` returns only once `_waiting` is empty, so the join also waits for the jobs still in
    // line.
    _changed.notify_all();
    _thread.join();
    ReportFailures();
}

std::uint64_t FileWriter::Add(std::string_view name, MakeBytes makeBytes, std::size_t maxBytes, FileAccess access,
                              FileCalls calls, WriteOrder order) {
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(_mutex);
        number = ++_writesHandedOver;
        Job job{std::string(name), std::move(makeBytes), maxBytes, access, std::move(calls), number, order};
        // With A and then B waiting, a new A takes the first place if B is loose, giving A, B. If
        // B must land before later writes, the old A is dropped and the line becomes B, A. Either
        // way at most one job per name waits.
        const auto older = std::ranges::find(_waiting, name, &Job::name);
        // In the older one's place, the newer would start before a write that must land before it, so it goes last.
        const auto mustLandFirst = [](const Job& between) { return between.order == WriteOrder::BeforeLaterWrites; };
        if (older == _waiting.end()) {
            _waiting.push_back(std::move(job));
        } else if (std::any_of(std::next(older), _waiting.end(), mustLandFirst)) {
            _waiting.erase(older);
            _waiting.push_back(std::move(job));
        } else {
            *older = std::move(job);
        }
        _progress[std::string(name)].handedOver = number;
    }
    // The writer thread and callers wait on the same variable with different conditions, so waking
    // just one could wake the wrong one.
    _changed.notify_all();
    return number;
}

void FileWriter::WaitFor(std::string_view name) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !IsPending(name); });
}

void FileWriter::WaitForAll() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting.empty() && _writing.empty(); });
    }
    ReportFailures();
}

std::uint64_t FileWriter::LastWriteOf(std::string_view name) {
    const std::lock_guard lock(_mutex);
    const auto progress = _progress.find(name);
    return progress == _progress.end() ? 0 : progress->second.handedOver;
}

WriteOutcome FileWriter::Outcome(std::string_view name, std::uint64_t write) {
    const std::lock_guard lock(_mutex);
    return OutcomeUnderLock(name, write);
}

WriteOutcome FileWriter::AwaitOutcome(std::string_view name, std::uint64_t write) {
    std::unique_lock lock(_mutex);
    // No write of the file that could end it was handed over, and waiting for one might be waiting for ever.
    const auto progress = _progress.find(name);
    if (write > (progress == _progress.end() ? 0 : progress->second.handedOver))
        return WriteOutcome::Failed;
    WriteOutcome outcome = WriteOutcome::Pending;
    _changed.wait(lock, [&] { return (outcome = OutcomeUnderLock(name, write)) != WriteOutcome::Pending; });
    return outcome;
}

bool FileWriter::TakeFailure(std::string_view name) {
    // Takes in failures that the thread has recorded but nobody has logged yet, so that they count
    // here too.
    ReportFailures();
    const auto failed = _failedFiles.find(name);
    if (failed == _failedFiles.end())
        return false;
    _failedFiles.erase(failed);
    return true;
}

void FileWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return !_waiting.empty() || _shouldStop; });
        if (_waiting.empty())
            return;
        std::optional<Job> job(std::move(_waiting.front()));
        _waiting.erase(_waiting.begin());
        // Set under the same lock that took the job out of line, so `IsPending` never finds the
        // file in neither place.
        _writing = job->name;
        const std::uint64_t number = job->number;
        std::optional<Landed> last;
        // While the entry is out of the map, `Forget` finds nothing to drop, so a caller must wait
        // for the file first.
        if (auto found = _landed.extract(job->name))
            last = std::move(found.mapped());
        lock.unlock();
        FileResult result = Write(*job, last);
        // The job's bytes, or those of the write before that they replace, are let go outside the lock, so that a
        // frame handing over the next write never waits for that.
        job.reset();
        lock.lock();
        if (last)
            _landed.insert_or_assign(_writing, std::move(*last));
        Progress& progress = _progress[_writing];
        progress.ended = number;
        if (result)
            progress.landed = number;
        else
            _failures.push_back({_writing, std::move(result.error)});
        _writing.clear();
        _changed.notify_all();
    }
}

FileResult FileWriter::Write(const Job& job, std::optional<Landed>& last) {
    try {
        if (!job.makeBytes) {
            last.reset();
            return job.calls.Remove(job.name);
        }
        std::string bytes = job.makeBytes();
        // `last` is kept here, since the file was not touched and still holds those bytes.
        if (bytes.size() > job.maxBytes)
            return TooLongToWrite(job.name, bytes.size(), job.maxBytes);
        // The look at the disk comes last, after the cheaper comparisons. A file that is gone has
        // no identity, which equals none, and so is written.
        if (last && last->access == job.access && last->bytes == bytes && IdentityOf(job) == last->file)
            return {};
        // Dropped before the file changes, so that a failed write leaves nothing for a later one
        // to be compared with.
        last.reset();
        FileResult result = job.calls.Replace(job.name, bytes, job.access);
        if (result) {
            if (const std::optional<Identity> file = IdentityOf(job))
                last = Landed{std::move(bytes), job.access, *file};
        }
        return result;
    } catch (const std::exception& error) {
        // An exception that left the thread's function would end the program, so it becomes a
        // failed write.
        last.reset();
        return {.error = fmt::format("Could not write {}: {}", job.name, error.what())};
    }
}

std::optional<FileWriter::Identity> FileWriter::IdentityOf(const Job& job) {
    struct stat status = {};
    if (::stat((job.calls.folder / job.name).c_str(), &status) < 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    return Identity{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                    nanoseconds(status.st_ctim)};
}

void FileWriter::Forget(std::string_view name) {
    // Let go outside the lock.
    std::optional<Landed> forgotten;
    {
        const std::lock_guard lock(_mutex);
        if (auto found = _landed.find(name); found != _landed.end()) {
            forgotten = std::move(found->second);
            _landed.erase(found);
        }
    }
}

bool FileWriter::IsPending(std::string_view name) const {
    return _writing == name || std::ranges::find(_waiting, name, &Job::name) != _waiting.end();
}

// If write 5 gave way to write 7, it is pending until `ended` is 7. It then landed if `landed` is
// 7, and failed if `landed` is still 3.
WriteOutcome FileWriter::OutcomeUnderLock(std::string_view name, std::uint64_t write) const {
    const auto found = _progress.find(name);
    const Progress progress = found == _progress.end() ? Progress() : found->second;
    if (progress.ended < write)
        return WriteOutcome::Pending;
    // A later write that landed holds newer bytes of the same file.
    return progress.landed >= write ? WriteOutcome::Landed : WriteOutcome::Failed;
}

void FileWriter::ReportFailures() {
    std::vector<Failure> failures;
    {
        const std::lock_guard lock(_mutex);
        // Swapped out so that logging does not hold up the writer thread.
        failures.swap(_failures);
    }
    for (Failure& failure : failures) {
        LogLine(failure.error);
        _failedFiles.insert(std::move(failure.name));
    }
}

} // namespace platform
