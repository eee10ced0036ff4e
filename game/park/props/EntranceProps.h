#pragma once

#include "game/park/props/CollidableEntity.h"

#include <array>

struct FAtlasElement;

/// The splashing fountain of the entrance.
class FountainEntity final : public CollidableEntity {
public:
    FountainEntity(EntityArea* area, float startX, float startY);

private:
    void Update() override;

    std::array<FAtlasElement*, 3> _frameElements;
    std::size_t _frame = 0;
};

/// The arch with the park's name, along which a light runs during a party. It blocks its left pillar only.
class ArchEntity final : public CollidableEntity {
public:
    ArchEntity(EntityArea* area, float startX, float startY);

private:
    void Update() override;
    void UpdateMode(float duration) override;
    Color tint() const override;
    FSprite* AddToSign(std::string_view name);
    /// -1 puts the light out.
    void LightLetter(int index);

    std::vector<Ref<FSprite>> _groovaLetters;
    int _curGroovaLetter = -1;
    float _timeToPulse = 0;
};

/// The stand that opens the ball shop.
class ToyStandEntity final : public CollidableEntity {
public:
    ToyStandEntity(EntityArea* area, float startX, float startY);
};
