#pragma once

#include "framework/core/Callback.h"

#include <algorithm>

/// An action that waits for its time; see `Vexlo::StartDelayedCallback`.
class FDelayedCallback final : public Object {
public:
    FDelayedCallback(OneShot<> func, float delayTime)
        : delayTime(delayTime), timeRemaining(delayTime), func(std::move(func)) {}

    float percentComplete() const { return std::clamp(1.0f - timeRemaining / delayTime, 0.0f, 1.0f); }

    float delayTime;
    float timeRemaining;
    /// Empty once it has run or been stopped.
    OneShot<> func;
};
