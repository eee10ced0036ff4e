#pragma once

#include "game/park/props/CollidableEntity.h"

struct FAtlasElement;

/// A decoration whose body, light or both may be animated, in step.
class SpecialEntity : public CollidableEntity {
public:
    SpecialEntity(const CollidableData& collidableData, EntityArea* area, float startX, float startY);

private:
    struct Animation {
        Ref<FSprite> sprite;
        std::vector<FAtlasElement*> frames;
    };

    void Update() override;
    void Animate(FSprite* sprite, const std::vector<std::string>& names, const std::vector<int>& order);

    std::vector<Animation> _animations;
    /// The next step to show. The first picture is shown twice as long as the others.
    std::size_t _nextStep = 0;
    float _animChangeTime;
    float _animTimer;
};

/// A decoration that comes in several looks. Its description lists them without an order, and it picks one.
class RandomFrameEntity final : public SpecialEntity {
public:
    RandomFrameEntity(const CollidableData& collidableData, EntityArea* area, float startX, float startY);
};
