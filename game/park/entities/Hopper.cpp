#include "game/park/entities/Hopper.h"

#include "framework/qv/QVMath.h"
#include "framework/qv/QVRandom.h"
#include "game/core/Config.h"
#include "game/park/entities/EntityArea.h"

namespace {

/// Every wait is above 0, or it would never be seen to run out.
constexpr float SHORTEST_WAIT = 0.001f;
constexpr float WAIT_AFTER_WAKING = 0.01f;
/// What is left of a wait after one frame with a target.
constexpr float EAGER_WAIT_RATIO = 0.005f;
/// Keeps those who share a target from piling up on it.
constexpr float TARGET_JITTER = 20;

} // namespace

// The first wait is halved, so that a lot that has just come into view is soon alive.
Hopper::Hopper(const HopperConfig& config)
    : config(config), _timeToWait(QVRandom::Range(config.waitMinTime, config.waitMaxTime) * 0.5f + SHORTEST_WAIT) {}

Vector2 Hopper::Update(const EntityArea& area, Vector2 position, std::optional<Vector2> target, float deltaTime) {
    if (_isAwake && _timeToWait > 0) {
        _timeToWait = _timeToWait * (target ? EAGER_WAIT_RATIO : 1) - deltaTime;
        if (_timeToWait <= 0) {
            PlanRun(position, target);
            if (_numJumpsToDo == 0 || CheckIfNextJumpWillHitSomething(area, position))
                EndRun();
        }
    }
    if (_numJumpsToDo == 0)
        return position;

    _isMoving = true;
    _jumpingTimeToUse += deltaTime;
    while (_numJumpsToDo > 0 && _jumpingTimeToUse > _timePerJump) {
        _jumpingTimeToUse -= _timePerJump;
        const bool canGoOn = !target && !CheckIfNextJumpWillHitSomething(area, position);
        _numJumpsToDo = canGoOn ? _numJumpsToDo - 1 : 0;
    }

    if (_numJumpsToDo > 0)
        _jumpY = 4 * jumpHeight * hopPhase() * (1 - hopPhase());
    else
        EndRun();
    return position + Vector2{deltaTime * _velocity.x, deltaTime * _velocity.y * Config::TILE_RATIO};
}

void Hopper::PlanRun(Vector2 position, std::optional<Vector2> target) {
    const float vigour = QVRandom::Range(0.75f, 1.5f);
    const float speed = vigour * baseSpeed;
    _tripDistPerJump = vigour * jumpDistance;
    _timePerJump = _tripDistPerJump / speed;
    _jumpingTimeToUse = 0;

    float angle;
    if (target) {
        const float dx = target->x + QVRandom::Range(-TARGET_JITTER, TARGET_JITTER) - position.x;
        const float dy = target->y + QVRandom::Range(-TARGET_JITTER, TARGET_JITTER) - position.y;
        angle = std::atan2(dy, dx);
        _numJumpsToDo = 1;
    } else {
        angle = QVRandom::Range(0.0f, QVMath::DOUBLE_PI);
        const float distance = QVRandom::Range(config.distMin, config.distMax);
        _numJumpsToDo = static_cast<int>(std::ceil(distance / _tripDistPerJump));
    }
    _velocity = {speed * std::cos(angle), speed * std::sin(angle)};
}

void Hopper::EndRun() {
    _numJumpsToDo = 0;
    _jumpY = 0;
    _isMoving = false;
    _timeToWait = QVRandom::Range(config.waitMinTime, config.waitMaxTime) + SHORTEST_WAIT;
}

bool Hopper::CheckIfNextJumpWillHitSomething(const EntityArea& area, Vector2 position) const {
    const Vector2 landing = position + _velocity.normalized() * _tripDistPerJump;
    return area.CheckPointHit(landing.x, landing.y);
}

void Hopper::SkipWait() {
    if (_timeToWait > 0)
        _timeToWait = SHORTEST_WAIT;
}

void Hopper::SetIsAwake(bool isAwake) {
    if (std::exchange(_isAwake, isAwake) == isAwake)
        return;
    if (!isAwake)
        _numJumpsToDo = std::min(_numJumpsToDo, 1);
    else if (_numJumpsToDo == 0)
        _timeToWait = WAIT_AFTER_WAKING;
}
