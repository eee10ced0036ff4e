#pragma once

#include "game/park/entities/HoppingEntity.h"

/// One of the park's crowd, who shuffles along at a pace of their own and never rests at a party.
class VisitorEntity : public HoppingEntity {
public:
    VisitorEntity(EntityArea* area, float startX, float startY);

protected:
    VisitorEntity(FAtlasElement* look, EntityArea* area, float startX, float startY);

    void Walk(std::optional<Vector2> target);

private:
    void Update() override { Walk(std::nullopt); }
    void UpdateMode(float duration) override;
};
