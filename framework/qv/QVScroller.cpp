#include "framework/qv/QVScroller.h"

#include <utility>

namespace {

/// No drag pulls the position this far past a bound.
constexpr float EDGE_SQUISH = 60;
/// How closely the position follows the finger just past a bound.
constexpr float EDGE_SQUISH_RATIO = 0.55f;
/// The share of the overshoot that the spring takes back each frame.
constexpr float EDGE_BOUNCE = 0.19f;
constexpr float SLOW_SPEED = 3;
constexpr float RESTING_SPEED = 0.01f;
constexpr float SNAP_DISTANCE = 1;
/// The share of the way left that a glide goes each frame: it is there in about a fifth of a second.
constexpr float GLIDE_SHARE = 0.3f;
constexpr float GLIDE_SNAP_DISTANCE = 0.5f;

float Squish(float overshoot) {
    return EDGE_SQUISH * (1 - 1 / (overshoot * EDGE_SQUISH_RATIO / EDGE_SQUISH + 1));
}

} // namespace

void QVScroller::BeginDrag(float touchPos) {
    if (_isDragging)
        return;
    _isDragging = true;
    _baseTouchPos = touchPos;
    _basePos = _pos;
    _dragSpeed = 0;
    _glideEnd.reset();
}

void QVScroller::UpdateDrag(float touchPos) {
    const float wanted = _basePos - (touchPos - _baseTouchPos);
    const float within = Clamped(wanted);
    _pos = within + std::copysign(Squish(std::abs(wanted - within)), wanted - within);
}

void QVScroller::EndDrag(float touchPos) {
    if (!std::exchange(_isDragging, false))
        return;
    UpdateDrag(touchPos);
    _shouldDetermineSpeed = true;
}

void QVScroller::CancelDrag() {
    if (std::exchange(_isDragging, false))
        _speed = _dragSpeed = 0;
}

void QVScroller::GlideBy(float distance) {
    if (_isDragging)
        return;
    _speed = 0;
    _glideEnd = Clamped(_glideEnd.value_or(_pos) + distance);
}

bool QVScroller::Update() {
    _dragSpeed += ((_pos - _previousPos) - _dragSpeed) * 0.5f;
    if (std::exchange(_shouldDetermineSpeed, false))
        _speed = _dragSpeed;
    _previousPos = _pos;
    if (_isDragging)
        return true;
    if (_glideEnd) {
        const float wayLeft = *_glideEnd - _pos;
        _pos = std::abs(wayLeft) <= GLIDE_SNAP_DISTANCE ? *std::exchange(_glideEnd, std::nullopt)
                                                        : _pos + wayLeft * GLIDE_SHARE;
        return true;
    }

    const float wayBack = Clamped(_pos) - _pos;
    if (std::abs(_speed) <= RESTING_SPEED && std::abs(wayBack) <= SNAP_DISTANCE) {
        SetPos(Clamped(_pos), 0);
        return false;
    }
    _speed *= std::abs(_speed) >= SLOW_SPEED && wayBack == 0 ? _weakFriction : _strongFriction;
    _pos = _pos + _speed + wayBack * EDGE_BOUNCE;
    return true;
}

void QVScroller::SetPos(float pos, float speed) {
    SetPos(pos);
    _speed = speed;
}

void QVScroller::SetBounds(float boundsMin, float boundsMax) {
    _boundsMin = boundsMin;
    _boundsMax = boundsMax;
}

void QVScroller::SetFriction(float weak, float strong) {
    _weakFriction = weak;
    _strongFriction = strong;
}

// Not std::clamp: content shorter than its view crosses the bounds.
float QVScroller::Clamped(float pos) const {
    return pos < _boundsMin ? _boundsMin : pos > _boundsMax ? _boundsMax : pos;
}
