#pragma once

#include "game/park/props/CollidableEntity.h"

class AnimalData;
struct TrophyType;

/// What trophies share: a stand, perhaps with lights for a party, and perhaps a sparkle.
class TrophyBase : public CollidableEntity {
protected:
    TrophyBase(QVRect rect, EntityArea* area, float startX, float startY);

    /// The wide stand with party lights.
    FSprite* AddPedestal(const TrophyType& trophy, float offsetX);
    FSprite* AddStand(const std::string& elementName, float width, float height);
    /// Sparkles over the room that a sprite of this size takes up on the stand.
    void AddSparkle(const FSprite& sized);

private:
    void UpdateMode(float duration) override;

    Ref<FSprite> _standLightsSprite;
    Ref<FSprite> _sparkle;
};

/// The statue of an animal. In a garden it has a name plate and leads to the animal's pen.
class TrophyEntity final : public TrophyBase {
public:
    TrophyEntity(const AnimalData* animal, const TrophyType* trophy, bool shouldFaceRight, EntityArea* area,
                 float startX, float startY, bool isInPenPedestal = false);

    const AnimalData* const animal;
    const TrophyType* const trophy;

private:
    void AddGardenStand();
    void AddStatue(bool shouldFaceRight);
    void GoToPen() const;
};

/// The time machine's pedestal, over which a mirror ball turns.
class GroovaBallTrophyEntity final : public TrophyBase {
public:
    GroovaBallTrophyEntity(EntityArea* area, float startX, float startY);

private:
    Color tint() const override;
};
