/*
 * Draws a random set of vehicle looks for a drive and moves the single cars. A lane calls Setup
 * before each use of a car, then Advance on each update.
 */
#include "game/rescue/road/Car.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"

namespace {

// Draws with repeats: six draws from six car pictures can bring one up twice and leave another
// out, which makes some looks more common in a drive.
std::vector<FAtlasElement*> DrawLooks(const std::string& kind, int count) {
    std::vector<FAtlasElement*> looks(count);
    for (FAtlasElement*& look : looks)
        look = Vexlo::atlasManager->GetElementWithName("Region/AdminLot/vehicles/" + kind +
                                                       std::to_string(QVRandom::Int(count)));
    return looks;
}

} // namespace

CarLooks::CarLooks() : _cars(DrawLooks("car", 6)), _trucks(DrawLooks("truck", 4)), _vans(DrawLooks("van", 4)) {}

FAtlasElement* CarLooks::GetRandomCarElement() const {
    // Cars make up 70 per cent, and a second draw splits the rest between trucks and vans.
    if (QVRandom::Bool(0.7f))
        return QVRandom::GetRandomItem(_cars);
    return QVRandom::GetRandomItem(QVRandom::Bool() ? _trucks : _vans);
}

Car::Car() : _sprite(AddNew<FSprite>("Box")), _starSprite(AddNew<FSprite>("Extra/Particle_Star")) {
    _sprite->SetAnchorY(0.3f);
    _starSprite->SetColor({1, 1, 0.3f, 0.9f});
    _starSprite->SetIsVisible(false);
}

void Car::Setup(FAtlasElement* look, float speed) {
    _sprite->SetElement(look);
    _sprite->SetScaleX(speed < 0 ? -1.0f : 1.0f);
    _speed = speed;
    _hasPassed = _hasExploded = false;
}

void Car::Advance(float roadSpeed, float steps) {
    if (!_hasExploded)
        SetX(x() + (_speed - roadSpeed) * steps);
}

void Car::MarkPassed() {
    _hasPassed = true;
    // Resets everything the tween changes, since a reused car's star ended up hidden, faded and
    // raised.
    _starSprite->SetIsVisible(true);
    _starSprite->SetY(10);
    _starSprite->SetScale(0.5f);
    _starSprite->SetAlpha(1);
    Tweens::To(_starSprite, 0.6f).scaleXY(1).alpha(0).y(17).hideWhenComplete();
}
