#pragma once

#include <optional>

/// A weight on a soft spring that trails a point along x, and leans with the device.
class LagSpring {
public:
    /// One frame's step. The first puts the weight on the point. The tilt is in g.
    void Follow(float targetX, float tilt) {
        constexpr float STIFFNESS = 0.012f;
        constexpr float DAMPING = 0.91f;
        if (!_x) {
            _x = targetX;
            return;
        }
        _speed += (targetX - *_x) * STIFFNESS;
        *_x += _speed;
        _speed = _speed * DAMPING - tilt;
    }

    /// Moves the weight along with its point, so that it does not swing.
    void Shift(float offset) {
        if (_x)
            *_x += offset;
    }

    float x() const { return _x.value_or(0); }

private:
    std::optional<float> _x;
    float _speed = 0;
};
