#include "platform/storage/FileWriter.h"

#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace platform {

FileWriter::FileWriter() : _thread([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(_mutex);
        _shouldStop = true;
    }
    _changed.notify_all();
    _thread.join();
    ReportFailures();
}

void FileWriter::Add(std::string_view name, MakeBytes makeBytes, FileAccess access, FileCalls calls) {
    {
        const std::lock_guard lock(_mutex);
        Job job{std::string(name), std::move(makeBytes), access, std::move(calls)};
        const auto older = std::ranges::find(_waiting, name, &Job::name);
        if (older != _waiting.end())
            *older = std::move(job);
        else
            _waiting.push_back(std::move(job));
    }
    _changed.notify_all();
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

bool FileWriter::TakeFailure(std::string_view name) {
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
        _writing = job->name;
        lock.unlock();
        FileResult result = Write(*job);
        // The job's bytes are let go here, so that a frame handing over the next one never waits for that.
        job.reset();
        lock.lock();
        if (!result)
            _failures.push_back({_writing, std::move(result.error)});
        _writing.clear();
        _changed.notify_all();
    }
}

FileResult FileWriter::Write(const Job& job) {
    try {
        return job.calls.Replace(job.name, job.makeBytes(), job.access);
    } catch (const std::exception& error) {
        return {.error = fmt::format("Could not write {}: {}", job.name, error.what())};
    }
}

bool FileWriter::IsPending(std::string_view name) const {
    return _writing == name || std::ranges::find(_waiting, name, &Job::name) != _waiting.end();
}

void FileWriter::ReportFailures() {
    std::vector<Failure> failures;
    {
        const std::lock_guard lock(_mutex);
        failures.swap(_failures);
    }
    for (Failure& failure : failures) {
        LogLine(failure.error);
        _failedFiles.insert(std::move(failure.name));
    }
}

} // namespace platform
