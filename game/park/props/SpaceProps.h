#pragma once

#include "game/park/props/CollidableEntity.h"

class DualLabel;
class FRepeatMeshSprite;

/// The launch pad's sign, which counts toward the player's space coins and opens the store.
class SpaceCoinSignEntity final : public CollidableEntity {
public:
    SpaceCoinSignEntity(EntityArea* area, float startX, float startY);

private:
    void Update() override;
    void ShowCoins();

    Ref<DualLabel> _label;
    /// A `float` would come to rest short of a large balance.
    double _displayCoins;
};

/// The covered bridge from the holding pen to the launch tower. It runs to the right from its position.
class SpaceSkywayEntity final : public CollidableEntity {
public:
    SpaceSkywayEntity(EntityArea* area, float startX, float startY, float drawWidth);

private:
    void UpdateMode(float duration) override;

    Ref<FRepeatMeshSprite> _sprite;
};
