#pragma once

#include "game/park/entities/Entity.h"

class FFlipbookSprite;
class ToyData;

/// A pen's toy. It lies still until an animal kicks it in a high arc to another free spot.
class PenBall final : public Entity {
public:
    PenBall(const ToyData* toyData, EntityArea* area, float startX, float startY);

    /// Does nothing when no free spot turns up.
    void Kick();
    bool IsResting() const { return _flightPercent >= 0.99f; }

    const ToyData* const toyData;

private:
    void Update() override;
    void UpdateMode(float duration) override;
    void BuildBall(FContainer* innerBall);

    Ref<FSprite> _ballShadow;
    /// Stays on the ground, for the depth sorting; the container inside it rises and squashes.
    Ref<FContainer> _baseContainer;
    Ref<FContainer> _ballContainer;
    Ref<FSprite> _ballSprite;
    /// The ball sprite again, if it animates in flight only.
    Ref<FFlipbookSprite> _flightFlipbook;
    Ref<FSprite> _sparkle;

    Vector2 _kickPoint;
    Vector2 _target;
    float _flightTime = 1;
    float _flightPercent = 1;
    float _flightMaxAltitude = 1;
    /// Degrees a frame.
    float _rotationSpeed = 0;
};
