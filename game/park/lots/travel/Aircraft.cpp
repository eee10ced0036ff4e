/*
 * Assembles an aircraft from its AircraftModel and animates it on each update while shouldAnimate
 * is set. The body and rotors sit in an inner container that sways, so the aircraft's own position
 * stays free for whoever flies it. That position in turn drives the speed of the rotors and the
 * origin of the flames.
 */
#include "game/park/lots/travel/Aircraft.h"

#include "framework/particles/FParticleSystem.h"
#include "framework/qv/QVColor.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/park/entities/Cadence.h"
#include "game/park/lots/travel/AircraftModel.h"
#include "game/ui/widgets/GoToColor.h"
#include "game/ui/widgets/Placing.h"

#include <cmath>

namespace {

const std::string FOLDER = "Region/";
constexpr int MAX_FLAMES = 50;
constexpr int FLAMES_PER_FRAME = 2;

// Follows the clock rather than adding up steps, so it can't drift and stays within the amplitude
// either way. Aircraft with equal sway values move in step.
float Swing(AircraftModel::Sway sway) {
    return sway.amplitude * static_cast<float>(std::sin(sway.rate * platform::FrameClock::Get().time()));
}

} // namespace

Aircraft::Aircraft(const AircraftData* data)
    : data(data), inner(AddNew<FContainer>()), _model(AircraftModel::Of(data->type)) {
    mainSprite = Place<FSprite>(inner, _model.bodyOffset, FOLDER + _model.body);
    mainSprite->SetAnchorY(0);
    AddRotors();
    if (_model.hasExhaust)
        particleSystem = Make<FParticleSystem>(MAX_FLAMES);
    ListenForUpdate({this, &Aircraft::HandleUpdate});
}

// A rotor's base is a fraction of the body's size, so mainSprite must exist first: 0.25 across a
// body 40 wide gives 10, before the fixed offset.
void Aircraft::AddRotors() {
    constexpr float FLATTENING = 0.3f;
    for (const AircraftModel::Rotor& rotor : _model.rotors) {
        const Vector2 base{rotor.base.x * mainSprite->width(), rotor.base.y * mainSprite->height()};
        auto* hub = Place<FContainer>(inner, base + rotor.offset);
        // The flattening is on the hub and the rotation on the sprite inside it, so the blades
        // sweep a flat ellipse. Scaling the sprite itself would turn the flattened picture round
        // with the blades.
        if (!rotor.isUpright)
            hub->SetScaleY(FLATTENING);
        auto* sprite = hub->AddNew<FSprite>(FOLDER + "Helipad/blades/" + rotor.blades);
        sprite->SetRotation(7.5f);
        _blades.push_back({sprite, rotor.direction});
    }
}

// The offset stays inside the returned container, so the caller can move the shadow without losing
// it. The container isn't attached to anything here.
FContainer* Aircraft::CreateShadow() const {
    auto* shadow = Make<FContainer>();
    Place<FSprite>(shadow, _model.shadowOffset, FOLDER + _model.shadow)->SetAnchorY(_model.shadowAnchorY);
    return shadow;
}

void Aircraft::GoToTint(Color tint, float duration) {
    GoToColor(mainSprite, duration, tint);
    for (const Blades& blades : _blades)
        GoToColor(blades.sprite, duration, tint);
}

void Aircraft::HandleUpdate() {
    if (!shouldAnimate)
        return;
    inner->SetPosition(Swing(_model.swayX), Swing(_model.swayY));

    if (particleSystem && flyAmount > 0) {
        for (int i = 0; i < FLAMES_PER_FRAME; i++)
            EmitFlame();
    }

    // The rotors speed up with the altitude.
    const float turn = DeltaTime() * 100 * (y() * 0.5f + 5);
    for (const auto& [sprite, direction] : _blades)
        sprite->SetRotation(std::fmod(sprite->rotation() + direction * turn, 360.0f));
}

// Starts from the aircraft's own x and y, so the particle system has to share the coordinates of
// the aircraft's parent. The constructor only creates it and doesn't place it in a container.
void Aircraft::EmitFlame() {
    FParticleDefinition flame("Extra/Particle_Dots");
    flame.x = x() + QVRandom::Range(-6.0f, 6.0f);
    flame.y = y() + 3;
    flame.startRotation = QVRandom::Range(-180.0f, 180.0f);
    flame.endRotation = flame.startRotation + QVRandom::Range(-180.0f, 180.0f);
    flame.startScale = 0.3f;
    flame.endScale = 0.5f;
    flame.speedX = QVRandom::Range(-8.0f, 8.0f);
    flame.speedY = -QVRandom::Range(8.0f, 30.0f);
    // Hues from 0 to 0.13 run from red to a yellowish orange. The end colour differs only in its
    // alpha, so a flame fades without changing hue.
    const float hue = QVRandom::Range(0.0f, 0.13f);
    flame.startColor = QVColor::ColorFromHSL(hue, 1, QVRandom::Range(0.5f, 0.7f), 0.9f);
    flame.endColor = CloneWithNewAlpha(flame.startColor, 0);
    flame.lifetime = QVRandom::Range(0.4f, 0.9f);
    particleSystem->AddParticle(flame);
}
