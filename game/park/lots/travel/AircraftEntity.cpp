/*
 * Keeps a vehicle, its exhaust and its shadow in one container at the entity's position, and
 * derives the shadow's look from the vehicle's height whenever Update runs.
 */
#include "game/park/lots/travel/AircraftEntity.h"

#include "framework/particles/FParticleSystem.h"
#include "game/park/entities/EntityArea.h"

#include <algorithm>

AircraftEntity::AircraftEntity(const AircraftData* data, EntityArea* area, float startX, float startY)
    : Entity(area, startX, startY),
      aircraft(Make<Aircraft>(data)),
      _container(AddPart<FContainer>(area->sortYContainer)),
      _shadow(aircraft->CreateShadow()) {
    _container->AddChild(_shadow);
    if (aircraft->particleSystem)
        _container->AddChild(aircraft->particleSystem);
    _container->AddChild(aircraft);
    Update();
}

void AircraftEntity::Update() {
    _container->SetPosition(x, y);

    // At an elevation of 15 the alpha is 0.7 + 0.1 = 0.8 and the scale 0.7 + 0.25 * 0.5 = 0.825.
    // From 50 up they stay at 0.1 and 0.7.
    const float elevation = aircraft->y() + aircraft->inner->y() + 2;
    const auto nearness = [elevation](float range) { return 1 - std::clamp(elevation / range, 0.0f, 1.0f); };
    _shadow->SetAlpha(nearness(50) + 0.1f);
    _shadow->SetScale(0.7f + 0.25f * nearness(30));
    _shadow->SetX(aircraft->inner->x());
}
