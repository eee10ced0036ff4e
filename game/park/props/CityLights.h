#pragma once

#include "game/park/props/CollidableEntity.h"

#include <array>

/// A street lamp in a city pen.
class CityLightEntity final : public CollidableEntity {
public:
    CityLightEntity(const CollidableData& collidableData, EntityArea* area, float startX, float startY)
        : CollidableEntity(collidableData, area, startX, startY) {
        AddBulb({6, 12, 2, 1});
    }
};

/// A traffic light that goes green, yellow, red at a pace of its own, except at a party.
class CityStopLightEntity final : public CollidableEntity {
public:
    CityStopLightEntity(const CollidableData& collidableData, EntityArea* area, float startX, float startY);

private:
    void Update() override;
    void UpdateMode(float duration) override;
    void Restart();
    void ShowLight(int index);

    /// From the bottom up.
    std::array<Ref<FSprite>, 3> _bulbs;
    int _lightIndex = 0;
    float _lightChangeTime;
    float _lightTimer = 0;
    bool _wasGroovaing = false;
};
