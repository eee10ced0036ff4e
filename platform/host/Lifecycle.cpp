/*
 * Carries the app and its background work through frames, pauses and the end. A frame polls, hands
 * over replies, runs the app and then flushes, while a paused one stops after the poll. Pause and
 * Quit both let the app speak first and then flush and settle, so that what its handler leaves
 * behind is included.
 */
#include "platform/host/Lifecycle.h"

#include "platform/host/BackgroundWork.h"

#include <algorithm>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr auto QUIT_GRACE = 3s;
constexpr auto QUIT_POLL_INTERVAL = 5ms;

void TellAll(void (BackgroundWork::*hook)()) {
    // By index, since a reply may start more work.
    for (std::size_t index = 0; index < BackgroundWork::all().size(); index++)
        (BackgroundWork::all()[index]->*hook)();
}

} // namespace

void Lifecycle::RunFrame() {
    Poll();
    if (_isPaused)
        return;
    _frameClock.Advance();
    _inputQueue.FillNextFrame(_input);
    TellAll(&BackgroundWork::DeliverReplies);
    _app->RunFrame();
    TellAll(&BackgroundWork::Flush);
}

void Lifecycle::Poll() {
    TellAll(&BackgroundWork::Poll);
}

void Lifecycle::AwaitChores() {
    TellAll(&BackgroundWork::AwaitChores);
}

std::optional<std::chrono::milliseconds> Lifecycle::sleepLimit() const {
    std::optional<std::chrono::milliseconds> shortest;
    for (const BackgroundWork* work : BackgroundWork::all()) {
        // Work without a limit sets no bound: nothing, 200 ms and 50 ms together give 50 ms.
        const auto limit = work->sleepLimit();
        if (limit && (!shortest || *limit < *shortest))
            shortest = limit;
    }
    return shortest;
}

void Lifecycle::Pause() {
    // A second call does nothing, so Quit can pause an app that is paused already.
    if (std::exchange(_isPaused, true))
        return;
    _inputQueue.CancelAll();
    _app->HandlePause();
    TellAll(&BackgroundWork::HandlePause);
    TellAll(&BackgroundWork::Flush);
    TellAll(&BackgroundWork::Settle);
}

void Lifecycle::Resume() {
    if (!std::exchange(_isPaused, false))
        return;
    // The background work resumes before the app, which may call on it at once.
    TellAll(&BackgroundWork::HandleResume);
    _app->HandleResume();
}

void Lifecycle::Quit() {
    Pause();
    // The app's last save, and what it tells of the disk that holds it, come before the wait, which they may need.
    _app->HandleQuit();
    TellAll(&BackgroundWork::Flush);
    TellAll(&BackgroundWork::Settle);
    // A steady clock, so that setting the system's time can neither stretch nor cut the wait.
    const auto deadline = std::chrono::steady_clock::now() + QUIT_GRACE;
    while (std::ranges::any_of(BackgroundWork::all(), &BackgroundWork::shouldDelayQuit) &&
           std::chrono::steady_clock::now() < deadline) {
        // Only polls: no replies are delivered and no frame runs after the app has handled its
        // quit.
        Poll();
        std::this_thread::sleep_for(QUIT_POLL_INTERVAL);
    }
}

} // namespace platform
