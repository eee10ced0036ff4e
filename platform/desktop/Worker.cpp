/*
 * Runs posted tasks one at a time on a thread of its own, from a map sorted by due time. The mutex
 * guards the tasks and both flags, and one condition variable wakes the thread for news and the
 * destructor for the thread's end. The thread shares ownership of the queue, which therefore
 * outlives a detached thread's `Worker`.
 */
#include "platform/desktop/Worker.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace platform {
namespace {

constexpr std::chrono::milliseconds PATIENCE_AT_EXIT{500};

} // namespace

struct Worker::Queue {
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            // Tested before the stop flag, so a stop still runs what is due and drops what is due
            // later.
            if (!tasks.empty() && tasks.begin()->first <= Clock::now()) {
                const auto task = std::move(tasks.extract(tasks.begin()).mapped());
                lock.unlock();
                // Runs unlocked, so that a long task does not block `Post` or `Clear`.
                task();
                lock.lock();
            } else if (shouldStop) {
                break;
            } else if (tasks.empty()) {
                changed.wait(lock);
            } else {
                // A copy, since `Clear` may erase the entry during the wait.
                const Clock::time_point due = tasks.begin()->first;
                changed.wait_until(lock, due);
            }
        }
        hasStopped = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::multimap<Clock::time_point, std::function<void()>> tasks;
    bool shouldStop = false;
    bool hasStopped = false;
};

Worker::Worker() : _queue(std::make_shared<Queue>()), _thread([queue = _queue] { queue->Run(); }) {}

Worker::~Worker() {
    std::unique_lock lock(_queue->mutex);
    _queue->shouldStop = true;
    _queue->changed.notify_all();
    if (_queue->changed.wait_for(lock, PATIENCE_AT_EXIT, [this] { return _queue->hasStopped; }))
        _thread.join();
    else
        _thread.detach();
}

void Worker::Post(std::function<void()> task, Clock::time_point due) {
    const std::lock_guard lock(_queue->mutex);
    _queue->tasks.emplace(due, std::move(task));
    _queue->changed.notify_all();
}

void Worker::Clear() {
    const std::lock_guard lock(_queue->mutex);
    _queue->tasks.clear();
}

} // namespace platform
