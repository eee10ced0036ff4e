#pragma once

#include <cmath>
#include <optional>

/// Drag scrolling along one axis, with coasting and rubber-band ends. The owner feeds it the touch coordinate, calls
/// `Update` every frame and moves its content by `GetPos`, which runs against the finger. Speeds are points a frame.
class QVScroller {
public:
    QVScroller(float boundsMin, float boundsMax) : _boundsMin(boundsMin), _boundsMax(boundsMax) {}

    /// Ignored during a drag.
    void BeginDrag(float touchPos);
    void UpdateDrag(float touchPos);
    /// Lets go at the finger's speed. Ignored outside a drag.
    void EndDrag(float touchPos);
    /// Lets go without coasting. Ignored outside a drag.
    void CancelDrag();
    /// Glides the position by that much, no further than the bounds, easing out over a few frames, as a turn of the
    /// mouse wheel does; glides in a row add up. Ignored during a drag, and ended by one or by a new position.
    void GlideBy(float distance);

    /// False once at rest within the bounds.
    bool Update();

    float GetPos() const { return _pos; }
    void SetPos(float pos) {
        _pos = pos;
        _glideEnd.reset();
    }
    void SetPos(float pos, float speed);
    /// Moves the position and all that a drag measures from alike, so that a drag goes on as it was.
    void Shift(float offset) {
        _pos += offset;
        _basePos += offset;
        _previousPos += offset;
    }
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetBounds(float boundsMin, float boundsMax);
    /// The share of its speed that it keeps each frame: while it coasts, and when it is slow or past a bound.
    void SetFriction(float weak, float strong);

    float GetDragDelta() const { return _pos - _basePos; }
    float GetDragDistance() const { return std::abs(GetDragDelta()); }

    bool isDragging() const { return _isDragging; }
    float boundsMin() const { return _boundsMin; }
    float boundsMax() const { return _boundsMax; }

private:
    float Clamped(float pos) const;

    bool _isDragging = false;
    float _pos = 0;
    float _speed = 0;
    float _basePos = 0;
    float _baseTouchPos = 0;
    float _previousPos = 0;
    float _boundsMin;
    float _boundsMax;
    float _dragSpeed = 0;
    float _weakFriction = 0.92f;
    float _strongFriction = 0.75f;
    bool _shouldDetermineSpeed = false;
    std::optional<float> _glideEnd;
};
