/*
 * Draws a toy and flies it between two points. Kick only sets up the flight: start, landing point,
 * height and duration. Update then advances _flightPercent from 0 to 1 and derives position,
 * height and squash from it, so a ball at rest is simply one whose flight is complete.
 */
#include "game/park/entities/PenBall.h"

#include "framework/qv/QVRandom.h"
#include "framework/sprites/FFlipbookSprite.h"
#include "game/catalogue/items/ItemData.h"
#include "game/core/Config.h"
#include "game/park/entities/Cadence.h"
#include "game/park/entities/EntityArea.h"
#include "game/ui/widgets/SparkleSprite.h"

namespace {

constexpr int LANDING_TRIES = 99;

} // namespace

PenBall::PenBall(const ToyData* toyData, EntityArea* area, float startX, float startY)
    : Entity(area, startX, startY),
      toyData(toyData),
      _ballShadow(AddPart<FSprite>(area->backContainer, toyData->element())),
      _baseContainer(AddPart<FContainer>(area->sortYContainer)),
      _ballContainer(_baseContainer->AddNew<FContainer>()),
      _kickPoint(GetPosition()),
      _target(GetPosition()) {
    // The shadow is the toy's own picture, flattened to a fifth of its height and blackened.
    _ballShadow->SetScaleY(0.2f);
    _ballShadow->SetColor({0, 0, 0, 0.2f});

    auto* innerBall = _ballContainer->AddNew<FContainer>();
    // Squash and stretch act on the outer container, whose origin thus lies 4 below the inner one.
    innerBall->SetY(4);
    BuildBall(innerBall);
}

void PenBall::BuildBall(FContainer* innerBall) {
    if (toyData->isAnimated) {
        auto* flipbook = innerBall->AddNew<FFlipbookSprite>(toyData->flipbookFrames);
        flipbook->frameTime = toyData->animFrameTime;
        _ballSprite = flipbook;
        if (!toyData->shouldAnimateOnGround)
            _flightFlipbook = flipbook;
    } else {
        _ballSprite = innerBall->AddNew<FSprite>(toyData->element());
    }
    AddTinted(_ballSprite);

    if (toyData->useBallOverlay)
        innerBall->AddNew<FSprite>("Toys/BallOverlay")->SetAlpha(toyData->shouldSparkle ? 0.5f : 1);
    if (toyData->shouldSparkle)
        _sparkle = innerBall->AddNew<SparkleSprite>(Rect{-8, -8, 16, 16}, false);
}

void PenBall::UpdateMode(float duration) {
    Entity::UpdateMode(duration);
    // The sparkle is not registered with AddTinted, so its brighter version of the tint is set
    // here at each mode change.
    if (_sparkle)
        _sparkle->SetColor(Brightened(tint()));
}

void PenBall::Kick() {
    const auto landing =
        entityArea->FindFreePoint({20, 32, Config::LOT_WIDTH - 40, Config::LOT_HEIGHT - 64}, LANDING_TRIES);
    if (!landing)
        return;

    // Starting from the present position lets a kick in mid-flight carry on from there. Both
    // points must be set before the flight time, which depends on their distance.
    _kickPoint = GetPosition();
    _target = *landing;
    _flightPercent = 0;
    _flightMaxAltitude = QVRandom::Range(16.0f, 24.0f);
    _rotationSpeed = toyData->shouldRotate ? QVRandom::Range(-4.0f, 4.0f) : 0;
    // A negative speed means a random duration. Otherwise distance decides: 100 units at speed 50
    // take 2 seconds, unless the limits cut that.
    _flightTime = toyData->flightSpeed < 0 ? QVRandom::Range(toyData->minFlightTime, toyData->maxFlightTime)
                                           : std::clamp((_target - _kickPoint).magnitude() / toyData->flightSpeed,
                                                        toyData->minFlightTime, toyData->maxFlightTime);
}

void PenBall::Update() {
    // Read before the advance, so the frame that completes the flight still counts as flying and
    // the flipbook stops one frame later.
    const bool isFlying = _flightPercent < 1;
    if (isFlying) {
        _flightPercent += DeltaTime() / _flightTime;
        _ballSprite->SetRotation(_ballSprite->rotation() + _rotationSpeed);
    }
    if (_flightFlipbook)
        _flightFlipbook->SetIsPlaying(isFlying);

    SetPosition(Lerp(_kickPoint, _target, _flightPercent));
    _baseContainer->SetPosition(x, y);
    _ballShadow->SetPosition(x, y + toyData->shadowOffsetY);

    // A parabola that is 0 at both ends and 1 halfway. At 0.25 it is 0.75, which lifts a ball with
    // a peak of 20 to 15 and makes its tallness 1.1.
    const float arc = 4 * _flightPercent * (1 - _flightPercent);
    const float tallness = arc * 0.2f + 0.95f;
    _ballContainer->SetY(arc * _flightMaxAltitude);
    _ballContainer->SetScaleX(1 / tallness);
    _ballContainer->SetScaleY(tallness);
}
