#pragma once

#include <chrono>
#include <optional>
#include <span>

namespace platform {

/// A service that needs the host's attention between frames. Deriving from this is all it takes: the host looks after
/// every one that is alive, on the game thread.
class BackgroundWork {
public:
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    /// Those alive, oldest first.
    static std::span<BackgroundWork* const> all();

    /// Moves the work on without blocking and without calling the game. Runs before each frame, and also while the game
    /// is paused or quitting.
    virtual void Poll() {}
    /// Hands finished work to the game, at the start of a frame.
    virtual void DeliverReplies() {}
    /// Runs after each frame, and after the game has been told of a pause or of quitting.
    virtual void Flush() {}
    /// Waits for what the flush of a pause or of quitting handed over, since the game may never run again.
    virtual void Settle() {}
    virtual void HandlePause() {}
    virtual void HandleResume() {}
    /// Waits for work that a frame of play leaves time to end, such as a `Chore`. Only the scripted host calls it,
    /// before each frame, as its frames take no time.
    virtual void AwaitChores() {}

    /// A request is in flight.
    virtual bool isBusy() const { return false; }
    /// `DeliverReplies` has something to deliver.
    virtual bool hasReplies() const { return false; }
    /// Quitting should wait a moment for this, as for an upload.
    virtual bool shouldDelayQuit() const { return false; }
    /// How long a paused game may sleep before the next `Poll`; nothing means for ever.
    virtual std::optional<std::chrono::milliseconds> sleepLimit() const;

protected:
    BackgroundWork();
    ~BackgroundWork();
};

} // namespace platform
