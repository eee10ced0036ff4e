#pragma once

#include "framework/math/Rect.h"
#include "game/park/entities/Entity.h"

struct CoinType;

/// A visitor's tip. It flies to the ground and blinks there until it is tapped or its time is up.
class TipCoinEntity final : public Entity {
public:
    TipCoinEntity(const CoinType* coinType, EntityArea* area, float startX, float startY, float targetX, float targetY);

    /// Sends its worth flying to the player and leaves the area. A coin that has left pays nothing.
    void Collect();

    const CoinType* const coinType;

private:
    void Update() override;

    float flight() const { return _flight; }
    void SetFlight(float flight);
    float scaleRatio() const;
    void SetScaleRatio(float scaleRatio);
    void HandleLanded();
    Color BlinkColor() const;
    bool TakeTap() const;
    bool IsPremium() const;

    Ref<FContainer> _coinContainer;
    Ref<FSprite> _coinSprite;
    Ref<FSprite> _shadowSprite;
    /// In the coin sprite's space.
    Rect _touchRect;
    Vector2 _start;
    Vector2 _target;
    /// From 0 to 1.
    float _flight = 0;
    float _timeUntilDead;
};
