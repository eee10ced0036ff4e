#pragma once

#include "platform/Service.h"

namespace platform {

/// Game time. It moves only when the host runs a frame, by the same step on every display.
class FrameClock final : public Service<FrameClock> {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float STEP = 1.0f / FRAMES_PER_SECOND;

    /// Begins the next frame.
    void Advance(float seconds = STEP) {
        constexpr float SMOOTHING = 0.2f;
        _frameCount++;
        _deltaTime = seconds;
        _smoothDeltaTime += (seconds - _smoothDeltaTime) * SMOOTHING;
        _time += seconds;
    }

    int frameCount() const { return _frameCount; }
    float deltaTime() const { return _deltaTime; }
    float smoothDeltaTime() const { return _smoothDeltaTime; }
    /// Seconds of frame time since the start.
    float time() const { return static_cast<float>(_time); }

private:
    int _frameCount = 0;
    float _deltaTime = STEP;
    float _smoothDeltaTime = STEP;
    double _time = 0;
};

} // namespace platform
