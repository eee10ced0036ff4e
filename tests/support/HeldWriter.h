#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <semaphore>
#include <thread>

/// Holds the files' writer at a call, as a disk that takes long would, until the game's thread lets it go or for far
/// longer than anything the game does meanwhile. A game thread that waited for the disk there held up its own letting
/// go, so the hold ran out. Outlive the files that ask it, which end their writes first.
class HeldWriter {
public:
    static constexpr std::chrono::seconds BOUND{10};

    /// Asked from the files' `shouldFail`: holds a thread other than the one that made this, once, there.
    void Hold() {
        if (std::this_thread::get_id() == _gameThread || _isHeld.exchange(true))
            return;
        _reached.release();
        _hasRunOut = _letGo.wait_for(BOUND) == std::future_status::timeout;
    }
    /// Until the writer is held; false when it never came to it.
    bool AwaitHeld() { return _reached.try_acquire_for(BOUND); }
    /// Whether the hold ran out, once it has been let go.
    bool LetGo() {
        _isLetGo.set_value();
        return _hasRunOut;
    }

private:
    const std::thread::id _gameThread = std::this_thread::get_id();
    std::atomic<bool> _isHeld = false;
    std::binary_semaphore _reached{0};
    std::promise<void> _isLetGo;
    const std::shared_future<void> _letGo = _isLetGo.get_future().share();
    std::atomic<bool> _hasRunOut = false;
};
