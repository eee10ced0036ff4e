#pragma once

#include "game/park/props/CollidableEntity.h"

/// A lamp post on the walkway. At a party it lights up and casts a glow on the ground.
class LampEntity final : public CollidableEntity {
public:
    LampEntity(EntityArea* area, float startX, float startY);

private:
    void HandleRemoved() override;
    void UpdateMode(float duration) override;

    Ref<FSprite> _lightSprite;
    /// Lies outside the area, in the park's party layer.
    Ref<FSprite> _lampGlow;
};
