/*
 * Moves a sprite one frame at a time, adding a growing pull towards the goal to a speed that is
 * damped on each call.
 */
#include "game/ui/effects/HomingSprite.h"

#include "framework/qv/QVRandom.h"
#include "platform/FrameClock.h"

HomingSprite::HomingSprite(std::string_view elementName, Vector2 goalPos)
    : FSprite(elementName),
      _goalPos(goalPos),
      _speedRatio(QVRandom::Range(1.2f, 1.5f)),
      _forceMultiplier(QVRandom::Range(0.0f, 0.2f)) {}

bool HomingSprite::Steer(float horizontalPull) {
    constexpr float PULL = 0.3f;
    constexpr float DAMPING = 0.94f;
    constexpr float LANDING_RADIUS = 6;
    // Starting between 0 and 0.2, the pull takes about 40 to 50 frames to reach full strength.
    if (_forceMultiplier < 1)
        _forceMultiplier += 0.02f;

    const Vector2 toGoal = _goalPos - GetPosition();
    const float distance = toGoal.magnitude();
    // On the goal itself there is no direction, and the division would be by zero.
    if (distance > 0)
        speed += Vector2{toGoal.x * horizontalPull, toGoal.y} * (PULL / distance * _forceMultiplier);
    speed *= DAMPING;

    // The factor of 60 times the frame time is 1 at 60 frames a second, so the speed counts in
    // points per such frame.
    SetPosition(GetPosition() + speed * (_speedRatio * 60 * platform::FrameClock::Get().smoothDeltaTime()));
    SetScale(std::max(0.1f, scale() - 0.003f));
    return distance < LANDING_RADIUS;
}
