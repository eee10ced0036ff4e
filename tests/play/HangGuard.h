#pragma once

#include "platform/host/BackgroundWork.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

/// Ends the test, within seconds and with a line that says why, where the driver's wait before a frame for the game's
/// other threads does not end, as for a write that never ends: that wait has no bound of its own. Made before the
/// game's background work, it hears of each such wait first, and of the frame's poll after it.
class HangGuard final : private platform::BackgroundWork {
public:
    /// Far beyond any write or chore of the tests, even under the sanitizers.
    static constexpr std::chrono::seconds LONGEST_WAIT{20};

private:
    using Clock = std::chrono::steady_clock;

    // Only an atomic is shared with the watcher, so that a child forked from the test, which has no watcher, finds no
    // lock held. The watcher starts at the first wait, so that a test which forks before it plays forks no thread.
    void AwaitChores() override {
        _waitingSince = Clock::now().time_since_epoch().count();
        if (!_watcher.joinable())
            _watcher = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    }
    void Poll() override { _waitingSince = NOT_WAITING; }

    void Watch(const std::stop_token& stop) const {
        std::mutex sleeping;
        std::unique_lock lock(sleeping);
        std::condition_variable_any woken;
        while (!woken.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; }) && !stop.stop_requested()) {
            const Clock::rep since = _waitingSince;
            if (since != NOT_WAITING && Clock::now() - Clock::time_point(Clock::duration(since)) > LONGEST_WAIT) {
                std::fprintf(stderr, "The wait before a frame for the game's other threads has not ended in %lld s\n",
                             static_cast<long long>(LONGEST_WAIT.count()));
                std::abort();
            }
        }
    }

    static constexpr Clock::rep NOT_WAITING = 0;
    std::atomic<Clock::rep> _waitingSince = NOT_WAITING;
    /// Last, so that it ends first.
    std::jthread _watcher;
};
