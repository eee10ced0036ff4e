/*
 * Runs a traffic light whose bulbs take turns on a timer. ShowLight recolours all three bulbs,
 * Update moves on to the next, and UpdateMode handles the switch into and out of party mode,
 * during which the cycle stands still.
 */
#include "game/park/props/CityLights.h"

#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/park/entities/Cadence.h"

namespace {

constexpr int BULB_COUNT = 3;
constexpr float DIM = 136.0f / 255;
constexpr Color LIT_COLORS[BULB_COUNT]{{0, 1, 0}, {1, 0.922f, 0.016f}, {1, 0, 0}};
constexpr Color DIM_COLORS[BULB_COUNT]{{0, DIM, 0}, {DIM, DIM, 0}, {DIM, 0, 0}};

} // namespace

CityStopLightEntity::CityStopLightEntity(const CollidableData& collidableData, EntityArea* area, float startX,
                                         float startY)
    : CollidableEntity(collidableData, area, startX, startY),
      _bulbs{AddBulb({-1, 10, 1, 1}), AddBulb({-1, 12, 1, 1}), AddBulb({-1, 14, 1, 1})},
      _lightChangeTime(QVRandom::Range(1.0f, 3.0f)) {
    Restart();
}

void CityStopLightEntity::Restart() {
    _lightTimer = _lightChangeTime;
    ShowLight(QVRandom::Int(BULB_COUNT));
}

void CityStopLightEntity::ShowLight(int index) {
    _lightIndex = index;
    for (int i = 0; i < BULB_COUNT; i++)
        _bulbs[i]->SetColor(i == index ? LIT_COLORS[i] : DIM_COLORS[i]);
}

void CityStopLightEntity::Update() {
    CollidableEntity::Update();
    if (isGroovaing())
        return;
    _lightTimer -= DeltaTime();
    if (_lightTimer < 0) {
        // Adding the interval keeps the overshoot: with a pace of 2 seconds, a timer at -0.02
        // restarts at 1.98, so the rhythm doesn't drift.
        _lightTimer += _lightChangeTime;
        ShowLight((_lightIndex + 1) % BULB_COUNT);
    }
}

void CityStopLightEntity::UpdateMode(float duration) {
    CollidableEntity::UpdateMode(duration);
    // Recorded before the early return, so that the first change after a party is recognised and
    // restarts the cycle at a random bulb.
    const bool wasGroovaing = std::exchange(_wasGroovaing, isGroovaing());
    if (isGroovaing())
        return;
    if (wasGroovaing)
        Restart();
    else
        ShowLight(_lightIndex);
}
