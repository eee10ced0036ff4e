/*
 * Declares the loop that joins the app's lifecycle, its window, the data folder's lock and the
 * doorbell; the first three are borrowed and must outlive it.
 */
#pragma once

#include "platform/desktop/Doorbell.h"

union SDL_Event;
struct SDL_MouseWheelEvent;

namespace platform {

class FolderLock;
class Lifecycle;
class Window;

/// Runs an app in a window, in real time, until it quits.
class DesktopLoop {
public:
    DesktopLoop(Lifecycle& lifecycle, Window& window, FolderLock& lock, const std::filesystem::path& dataFolder)
        : _lifecycle(lifecycle), _window(window), _lock(lock), _doorbell(dataFolder) {}

    void Run();

private:
    void PlayUntilPaused();
    void SleepUntilResumed();
    void HandlePendingEvents();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void HandleFinger(const SDL_Event& event);
    void OpenHandedLinks();

    Lifecycle& _lifecycle;
    Window& _window;
    FolderLock& _lock;
    // Starts listening as soon as the loop is built. Doorbell::CatchSignals must have run by then,
    // as the listener picks up the signal counter just once, when its thread starts.
    Doorbell _doorbell;
};

} // namespace platform
