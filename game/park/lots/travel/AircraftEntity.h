#pragma once

#include "game/park/entities/Entity.h"
#include "game/park/lots/travel/Aircraft.h"

/// A vehicle in a lot. In flight only the `aircraft` moves; its shadow stays on the pad and fades.
class AircraftEntity final : public Entity {
public:
    AircraftEntity(const AircraftData* data, EntityArea* area, float startX, float startY);

    const Ref<Aircraft> aircraft;

private:
    void Update() override;
    void UpdateMode(float duration) override { aircraft->GoToTint(tint(), duration); }

    Ref<FContainer> _container;
    Ref<FContainer> _shadow;
};
