/*
 * Drives the app by turns in two states. While it plays, the due frames are run, one picture is
 * shown and the thread sleeps until the pacer's next time; while it is paused, the thread sleeps
 * in SDL until an event or a time limit wakes it. Both end each round in HandlePendingEvents, so a
 * pause, a resumption or a request to quit is noticed when the loops next ask the lifecycle.
 * Pointer input goes to the lifecycle's queue in picture coordinates, and text goes to the
 * Keyboard service.
 */
#include "platform/desktop/DesktopLoop.h"

#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Window.h"
#include "platform/host/Keyboard.h"
#include "platform/host/Lifecycle.h"
#include "platform/storage/FolderLock.h"

#include <SDL.h>

namespace platform {
namespace {

/// Text input is on only while the game asks for text, so that an input method takes no keys otherwise.
void FollowKeyboard() {
    const bool isWanted = Keyboard::Get().isOpen();
    if (isWanted == static_cast<bool>(SDL_IsTextInputActive()))
        return;
    if (isWanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Handles the keys that edit; typed characters come separately, as SDL_TEXTINPUT. A held Backspace
// goes on deleting, while a held Enter counts once.
void EditText(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    const bool isPaste = key.sym == SDLK_PASTE || (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) ||
                         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
    if (isPaste) {
        // SDL hands over the text's memory, which must go back through SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        Keyboard::Get().Paste(clipboard ? clipboard.get() : "");
    } else if (key.sym == SDLK_BACKSPACE) {
        Keyboard::Get().Backspace();
    } else if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && !event.repeat) {
        Keyboard::Get().PressEnter();
    }
}

} // namespace

void DesktopLoop::Run() {
    // The doorbell tells only of files that arrive after its watch began, so links that were
    // already waiting are taken here.
    OpenHandedLinks();
    while (!_lifecycle.isQuitRequested()) {
        PlayUntilPaused();
        SleepUntilResumed();
    }
    _lifecycle.Quit();
}

void DesktopLoop::PlayUntilPaused() {
    const auto isPlaying = [&] { return !_lifecycle.isPaused() && !_lifecycle.isQuitRequested(); };
    // Each stretch of play gets a new pacer that starts from the present, so the time spent paused
    // is not counted as frames to catch up on.
    FramePacer pacer(std::chrono::steady_clock::now());
    while (isPlaying()) {
        // A frame may itself pause or quit the app, so this is asked again before each step.
        // However many steps are due, one picture follows.
        for (int steps = pacer.TakeSteps(std::chrono::steady_clock::now()); steps > 0 && isPlaying(); steps--)
            _lifecycle.RunFrame();
        _window.Present(_lifecycle.app().scene());
        std::this_thread::sleep_until(pacer.due());
        // Events are taken after the sleep, not before it, so that the next frames work with the
        // latest input.
        HandlePendingEvents();
    }
}

void DesktopLoop::SleepUntilResumed() {
    while (_lifecycle.isPaused() && !_lifecycle.isQuitRequested()) {
        _lifecycle.Poll();
        const auto limit = _lifecycle.sleepLimit();
        // With a null event SDL leaves what woke it in the queue, for HandlePendingEvents to take.
        // A limit of 0 becomes 1, so the loop does not spin, and one beyond INT_MAX is cut to fit
        // SDL's int. No limit gives -1, which waits for an event however long that takes.
        SDL_WaitEventTimeout(nullptr, limit ? static_cast<int>(std::clamp<long>(limit->count(), 1, INT_MAX)) : -1);
        HandlePendingEvents();
    }
}

void DesktopLoop::HandlePendingEvents() {
    FollowKeyboard();
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // A link found is opened once its deletion has landed, which the writer says in a later look.
    if (_lock.isTaking())
        OpenHandedLinks();
}

void DesktopLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return _lifecycle.RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindow(event);
    case SDL_KEYDOWN: return HandleKey(event);
    case SDL_TEXTINPUT: return Keyboard::Get().Type(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return HandleMouse(event);
    case SDL_MOUSEWHEEL: return HandleWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return HandleFinger(event);
    default:
        // SDL assigns this type while the program runs, so it cannot be a case label.
        if (event.type == _doorbell.folderEventType())
            OpenHandedLinks();
    }
}

void DesktopLoop::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return _lifecycle.Pause();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return _lifecycle.Resume();
    // The release of a button or finger may not reach a window without the focus, so nothing is
    // left held down.
    case SDL_WINDOWEVENT_FOCUS_LOST: return _lifecycle.inputQueue().CancelAll();
    }
}

void DesktopLoop::HandleKey(const SDL_Event& event) {
    // Comes before the check for repeats, which would otherwise stop a held Backspace. Escape and
    // F11 below act once for each press, also while text is being entered.
    if (Keyboard::Get().isOpen())
        EditText(event.key);
    if (event.key.repeat)
        return;
    switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return _lifecycle.inputQueue().PressBack();
    case SDLK_F11: return _window.ToggleFullScreen();
    }
}

void DesktopLoop::HandleMouse(const SDL_Event& event) {
    InputQueue& input = _lifecycle.inputQueue();
    if (event.type == SDL_MOUSEMOTION) {
        const auto [x, y] = _window.MouseToPicture(event.motion.x, event.motion.y);
        input.Move(InputQueue::MOUSE, x, y);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const auto [x, y] = _window.MouseToPicture(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input.Press(InputQueue::MOUSE, x, y, event.button.clicks);
        else
            input.Release(InputQueue::MOUSE, x, y);
    }
}

void DesktopLoop::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    // A direction that the player's settings flip is left flipped, as every other program leaves it.
    const auto [x, y] = _window.MouseToPicture(wheel.mouseX, wheel.mouseY);
    _lifecycle.inputQueue().Turn(x, y, wheel.preciseX, wheel.preciseY);
}

void DesktopLoop::HandleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but they steer the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    InputQueue& input = _lifecycle.inputQueue();
    // SDL gives a finger's place as a fraction of the window, from 0 to 1, but the mouse's in
    // window units, hence a conversion of its own.
    const auto [x, y] = _window.TouchToPicture(event.tfinger.x, event.tfinger.y);
    switch (event.type) {
    case SDL_FINGERDOWN: return input.Press(event.tfinger.fingerId, x, y);
    case SDL_FINGERMOTION: return input.Move(event.tfinger.fingerId, x, y);
    case SDL_FINGERUP: return input.Release(event.tfinger.fingerId, x, y);
    }
}

void DesktopLoop::OpenHandedLinks() {
    // A second start of the game without a link hands over an empty one, which just brings this
    // window to the front.
    for (const std::string& link : _lock.TakeLinks()) {
        _window.BringToFront();
        if (!link.empty())
            _lifecycle.app().OpenLink(link);
    }
}

} // namespace platform
