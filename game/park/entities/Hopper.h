#pragma once

#include "framework/math/Vector2.h"
#include "game/catalogue/HopperConfig.h"

#include <optional>

class EntityArea;

/// Moves a figure in little hops: a wait, then a straight run in a random direction, or single hops toward a target.
class Hopper {
public:
    explicit Hopper(const HopperConfig& config);

    /// Takes one frame's step from a position and returns the new one. A hop that would end on a point the area forbids
    /// is not begun.
    Vector2 Update(const EntityArea& area, Vector2 position, std::optional<Vector2> target, float deltaTime);
    /// Ends the wait, if there is one, in the next update.
    void SkipWait();

    /// A sleeper finishes the hop under way and begins no other.
    bool isAwake() const { return _isAwake; }
    void SetIsAwake(bool isAwake);

    bool isMoving() const { return _isMoving; }
    bool isHeadingLeft() const { return _velocity.x < 0; }
    /// How far the hop under way has come, from 0 to 1.
    float hopPhase() const { return _jumpingTimeToUse / _timePerJump; }
    /// The height above the ground.
    float jumpY() const { return _jumpY; }

    const HopperConfig config;
    // Copies that a party changes. A run under way keeps the length and speed of its hops.
    float jumpHeight = config.jumpHeight;
    float jumpDistance = config.jumpDistance;
    float baseSpeed = config.baseSpeed;

private:
    void PlanRun(Vector2 position, std::optional<Vector2> target);
    void EndRun();
    bool CheckIfNextJumpWillHitSomething(const EntityArea& area, Vector2 position) const;

    Vector2 _velocity;
    float _timeToWait;
    float _timePerJump = 1;
    float _tripDistPerJump = 0;
    float _jumpingTimeToUse = 0;
    float _jumpY = 0;
    int _numJumpsToDo = 0;
    bool _isMoving = false;
    bool _isAwake = true;
};
