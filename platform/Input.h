#pragma once

#include "platform/Service.h"

#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    float x = 0, y = 0;
    float deltaX = 0, deltaY = 0;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player does in the current frame. The host fills it in before each frame.
class Input final : public Service<Input> {
public:
    /// The mouse, for hover states and pointer emulation. Its left button is also listed as finger 0.
    struct Pointer {
        float x = 0, y = 0;
        bool wentDown = false, wentUp = false, isHeld = false;
    };
    /// How far the mouse wheel turned in this frame, in notches: x to the right, y away from the player. It turns over
    /// the pointer, and is no touch. A touchpad gives fractions.
    struct Wheel {
        float x = 0, y = 0;
    };

    /// Every finger on the screen, `Stationary` when it has not moved.
    std::vector<Touch> touches;
    Pointer pointer;
    Wheel wheel;
    bool wasBackPressed = false;
    /// The accelerometer's x axis; 0 on a desktop.
    float tiltX = 0;
};

} // namespace platform
