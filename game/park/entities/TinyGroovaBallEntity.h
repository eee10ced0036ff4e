#pragma once

#include "game/park/entities/HoppingEntity.h"

#include <array>

/// One of the little mirror balls that hop about the time machine. They glitter, and are never tinted.
class TinyGroovaBallEntity final : public HoppingEntity {
public:
    TinyGroovaBallEntity(EntityArea* area, float startX, float startY);

private:
    void Update() override;
    void UpdateMode(float duration) override;

    std::array<FAtlasElement*, 3> _frames;
    std::size_t _frameIndex;
};
