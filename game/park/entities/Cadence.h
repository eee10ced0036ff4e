#pragma once

#include "platform/FrameClock.h"

/// True on one frame in `n`. Different phases spread work over different frames.
inline bool IsEveryNthFrame(int n, int phase = 0) {
    return (platform::FrameClock::Get().frameCount() + phase) % n == 0;
}

/// The length of this frame in seconds.
inline float DeltaTime() {
    return platform::FrameClock::Get().deltaTime();
}
