#pragma once

#include "platform/FrameClock.h"

#include <chrono>

namespace platform {

/// Decides when logic steps run, so that there are sixty a second on any display.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds STEP{1'000'000'000 / FrameClock::FRAMES_PER_SECOND};
    /// After a stall this many are made up for, and the rest are dropped.
    static constexpr int MAX_STEPS = 5;

    explicit FramePacer(Time now) : _due(now) {}

    /// When the next step should run.
    Time due() const { return _due; }

    /// The number of steps to run before the next picture, at least one.
    int TakeSteps(Time now) {
        // The half step of slack keeps a 60 Hz display's jitter from turning into double steps.
        int steps = 0;
        do {
            steps++;
            _due += STEP;
        } while (steps < MAX_STEPS && now >= _due + STEP / 2);
        if (now >= _due + STEP / 2)
            _due = now + STEP;
        return steps;
    }

private:
    Time _due;
};

} // namespace platform
