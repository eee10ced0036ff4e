#pragma once

#include "platform/FrameClock.h"

#include <cmath>

/// Swings between 0 and 1 with the game's running time; the speed is in radians a second.
inline float Pulse(float speed) {
    return (std::sin(speed * platform::FrameClock::Get().time()) + 1) / 2;
}
