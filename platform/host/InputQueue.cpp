/*
 * Queues input changes as they come and replays them into one `Input` for each frame.
 * `FillNextFrame` first ages the fingers left from the last frame, then applies changes in order
 * until one has to wait, and finally copies the fingers out. `_fingers` carries each touch from
 * frame to frame, and a finger that is over stays for the one frame that reports it.
 */
#include "platform/host/InputQueue.h"

#include "platform/FrameClock.h"

#include <algorithm>

namespace platform {
namespace {

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

} // namespace

void InputQueue::Press(Source source, float x, float y, int tapCount) {
    _changes.push_back({Kind::Press, source, x, y, tapCount});
}

void InputQueue::Move(Source source, float x, float y) {
    _changes.push_back({Kind::Move, source, x, y});
}

void InputQueue::Release(Source source, float x, float y) {
    _changes.push_back({Kind::Release, source, x, y});
}

void InputQueue::Turn(float x, float y, float notchesX, float notchesY) {
    _changes.push_back({.kind = Kind::Turn, .source = MOUSE, .x = x, .y = y, .turn = {notchesX, notchesY}});
}

void InputQueue::CancelAll() {
    _changes.push_back({Kind::CancelAll});
}

void InputQueue::PressBack() {
    _changes.push_back({Kind::Back});
}

void InputQueue::FillNextFrame(Input& input) {
    BeginFrame();
    input.wasBackPressed = false;
    input.wheel = {};
    // The first change that has to wait stays at the front and holds back those behind it, which
    // keeps their order.
    while (!_changes.empty() && Apply(_changes.front(), input))
        _changes.pop_front();

    input.touches.clear();
    // Keeps the position and resets the button flags, which are set again below if the mouse is
    // down.
    input.pointer = {input.pointer.x, input.pointer.y};
    for (const auto& [source, touch] : _fingers) {
        input.touches.push_back(touch);
        if (source == MOUSE)
            input.pointer = {touch.x, touch.y, touch.phase == TouchPhase::Began, IsOver(touch), !IsOver(touch)};
    }
}

void InputQueue::BeginFrame() {
    std::erase_if(_fingers, [](const Finger& finger) { return IsOver(finger.touch); });
    for (auto& [source, touch] : _fingers) {
        // Time adds up while a finger rests: after a press and two still frames, a move in the
        // next frame reports three steps.
        touch.deltaTime = FrameClock::STEP + (touch.phase == TouchPhase::Stationary ? touch.deltaTime : 0);
        touch.deltaX = touch.deltaY = 0;
        touch.phase = TouchPhase::Stationary;
    }
}

bool InputQueue::Apply(const Change& change, Input& input) {
    // A second press of Back finds the flag set and waits, so two presses reach the game in two
    // frames.
    if (change.kind == Kind::Back)
        return !std::exchange(input.wasBackPressed, true);

    if (change.kind == Kind::CancelAll) {
        // Waits a frame, so that the game sees the touch begin before it is canceled.
        if (std::ranges::any_of(_fingers, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Began; }))
            return false;
        for (auto& [source, touch] : _fingers)
            touch.phase = IsOver(touch) ? touch.phase : TouchPhase::Canceled;
        return true;
    }

    // Done whether or not the button is down, so the pointer also follows a hovering mouse.
    if (change.source == MOUSE)
        input.pointer = {change.x, change.y};
    if (change.kind == Kind::Turn) {
        input.wheel.x += change.turn.x;
        input.wheel.y += change.turn.y;
        return true;
    }
    return ApplyToFinger(change);
}

bool InputQueue::ApplyToFinger(const Change& change) {
    const auto finger = std::ranges::find(_fingers, change.source, &Finger::source);
    // Only a press adds a finger. Moves and releases of an unknown one are used up without effect,
    // as after `CancelAll`.
    if (finger == _fingers.end()) {
        if (change.kind == Kind::Press) {
            const Touch touch{.fingerId = FreeFingerId(), .x = change.x, .y = change.y, .tapCount = change.tapCount};
            _fingers.push_back({change.source, touch});
        }
        return true;
    }

    Touch& touch = finger->touch;
    // A finger that began or ended in this frame already has its phase, so its next change waits.
    if (touch.phase == TouchPhase::Began || IsOver(touch))
        return false;
    if (change.kind == Kind::Press) {
        // Its release was lost: end that touch before the new one begins.
        touch.phase = TouchPhase::Canceled;
        // The press stays queued; the next frame drops the canceled finger, and then the press
        // adds a new one.
        return false;
    }

    const bool hasMoved = change.x != touch.x || change.y != touch.y;
    // Moves within a frame add up: from 10 to 12 and then 15 gives a delta of 5. A release adds
    // its own last step.
    touch.deltaX += change.x - touch.x;
    touch.deltaY += change.y - touch.y;
    touch.x = change.x;
    touch.y = change.y;
    if (change.kind == Kind::Release)
        touch.phase = TouchPhase::Ended;
    else if (hasMoved)
        touch.phase = TouchPhase::Moved;
    return true;
}

// The lowest number not in use: with 0 and 2 taken, it is 1. A finger that is over holds its
// number until the next frame begins.
int InputQueue::FreeFingerId() const {
    int id = 0;
    while (std::ranges::any_of(_fingers, [&](const Finger& finger) { return finger.touch.fingerId == id; }))
        id++;
    return id;
}

} // namespace platform
