#pragma once

#include "platform/FrameClock.h"
#include "platform/host/App.h"
#include "platform/host/InputQueue.h"

#include <chrono>
#include <optional>

namespace platform {

/// Takes an app from its start to its end in the same way under every host, and looks after the `BackgroundWork`.
/// The game itself needs only `RequestQuit`.
class Lifecycle final : public Service<Lifecycle> {
public:
    /// Starts the app.
    explicit Lifecycle(const AppFactory& makeApp) : _app(makeApp()) {}

    /// Asks the host to quit once the current frame is over.
    void RequestQuit() { _isQuitRequested = true; }
    bool isQuitRequested() const { return _isQuitRequested; }
    bool isPaused() const { return _isPaused; }

    App& app() { return *_app; }
    InputQueue& inputQueue() { return _inputQueue; }

    /// While paused this only polls.
    void RunFrame();
    void Poll();
    /// See `BackgroundWork::AwaitChores`.
    void AwaitChores();
    /// How long a paused host may sleep before it polls again; nothing means for ever.
    std::optional<std::chrono::milliseconds> sleepLimit() const;

    /// Returns once what the app saved is on the disk.
    void Pause();
    void Resume();
    /// Pauses, tells the app, and gives what it sent, an upload or the word that a save has landed, a moment to
    /// finish. Only destruction may follow; it returns once what the app saved is on the disk.
    void Quit();

private:
    FrameClock _frameClock;
    Input _input;
    InputQueue _inputQueue;
    bool _isPaused = false;
    bool _isQuitRequested = false;
    std::unique_ptr<App> _app;
};

} // namespace platform
