#pragma once

#include "platform/host/BackgroundWork.h"

#include <functional>
#include <future>

namespace platform {

/// Work of the game's own that would hold up a frame, done on a thread of its own; the game takes its result in a later
/// frame, as it takes a reply. The host counts it as busy until it has ended, and the scripted host waits for it before
/// each frame, since a frame of play leaves such work time to end. The thread ends with the chore.
template <typename Result>
class Chore final : private BackgroundWork {
public:
    /// `work` must own all that it uses, and touch nothing of the game.
    explicit Chore(std::function<Result()> work) : _result(std::async(std::launch::async, std::move(work))) {}

    /// True from the end of the work until its result has been taken.
    bool hasEnded() const {
        return _result.valid() && _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Only once, after the work has ended.
    Result Take() { return _result.get(); }

private:
    void AwaitChores() override {
        if (_result.valid())
            _result.wait();
    }
    bool isBusy() const override { return _result.valid() && !hasEnded(); }
    bool hasReplies() const override { return hasEnded(); }

    std::future<Result> _result;
};

} // namespace platform
