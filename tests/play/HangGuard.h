#pragma once

#include "platform/host/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

/// Ends the test, within seconds and with a line that says why, where the driver's wait before a frame for the game's
/// other threads does not end, as for a write that never ends: that wait has no bound of its own. Made before the
/// game's background work, it hears of each such wait first, and of the frame's poll after it.
class HangGuard final : private platform::BackgroundWork {
public:
    /// Far beyond any write or chore of the tests, even under the sanitizers.
    static constexpr std::chrono::seconds LONGEST_WAIT{20};

    HangGuard() : _watcher([this](const std::stop_token& stop) { Watch(stop); }) {}

private:
    using Clock = std::chrono::steady_clock;

    void AwaitChores() override {
        const std::lock_guard lock(_mutex);
        _waitingSince = Clock::now();
    }
    void Poll() override {
        const std::lock_guard lock(_mutex);
        _waitingSince.reset();
    }

    void Watch(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (!_stopped.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; }) &&
               !stop.stop_requested()) {
            if (_waitingSince && Clock::now() - *_waitingSince > LONGEST_WAIT) {
                std::fprintf(stderr, "The wait before a frame for the game's other threads has not ended in %lld s\n",
                             static_cast<long long>(LONGEST_WAIT.count()));
                std::abort();
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _stopped;
    std::optional<Clock::time_point> _waitingSince;
    /// Last, so that it ends first.
    std::jthread _watcher;
};
