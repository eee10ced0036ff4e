/*
 * Draws the party's swirling lights as four rings of additive sprites. The constructor scatters
 * the spots and subscribes to updates. Each update then shimmers their alpha, takes up the party
 * manager's base colour, follows the mirror ball's pole and turns the rings.
 */
#include "game/park/party/GroovaLayer.h"

#include "framework/qv/QVMath.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/records/PlayerData.h"
#include "game/park/entities/Cadence.h"
#include "game/park/party/PartyManager.h"
#include "game/ui/toasts/GroovaBall.h"
#include "game/ui/toasts/ToastManager.h"
#include "game/ui/toasts/VivarHeader.h"

namespace {

constexpr float DEGREES_PER_FRAME = -3;
constexpr float SHIMMER = 0.03f;
constexpr float WHITENING = 0.4f;

} // namespace

// Two containers keep the swirl flat. The outer one is squashed and moved, and the inner one only
// rotates, so the spots run along a fixed ellipse. Rotating the outer one would tilt the ellipse
// itself.
GroovaLayer::GroovaLayer()
    : _swirlLightsOuter(AddNew<FContainer>()), _swirlLightsInner(_swirlLightsOuter->AddNew<FContainer>()) {
    _swirlLightsOuter->SetY(Config::LOT_HEIGHT / 2 - 20);
    _swirlLightsOuter->SetScaleY(Config::TILE_RATIO);
    AddRing(3, 20, 1);
    AddRing(6, 50, 0.8f);
    AddRing(12, 100, 0.7f);
    AddRing(20, 150, 0.5f);
    ListenForUpdate({this, &GroovaLayer::HandleUpdate});
}

// Spots are spaced evenly with a little jitter. A radius of 50 puts them 40 to 55 from the centre,
// and a variety of 0.5 halves the spread of scale and alpha.
void GroovaLayer::AddRing(int count, float radius, float variety) {
    for (int i = 0; i < count; i++) {
        const float angle =
            static_cast<float>(i) * QVMath::DOUBLE_PI / static_cast<float>(count) + QVRandom::Range(-0.003f, 0.003f);
        auto* sprite = _swirlLightsInner->AddNew<FSprite>("Region/Groova/effects/GroovaLightA");
        sprite->SetShader(FShader::Additive);
        sprite->SetPosition(Vector2{std::cos(angle), std::sin(angle)} * radius * QVRandom::Range(0.8f, 1.1f));
        sprite->SetScale(0.7f + QVRandom::Range(-0.1f, 0.1f) * variety);
        sprite->SetAlpha(0.06f + QVRandom::Range(-0.02f, 0.02f) * variety);
        // The starting alpha is kept because each update overwrites the sprite's own.
        _spots.push_back({sprite, sprite->alpha(), QVRandom::Range(5.0f, 10.0f), QVRandom::Range(50, 200)});
    }
}

void GroovaLayer::Close() {
    // Fades the layer as a whole, while updates go on setting the alpha of the spots within it.
    Tweens::To(this, 0.5f).alpha(0).removeWhenComplete();
}

void GroovaLayer::FollowPole(float angle) {
    const float reach = Config::LOT_HEIGHT / 2 + 20;
    // With a lot height of 200 the reach is 120. Angle 0 puts the centre at -120, 200, and a
    // quarter turn puts it at 0, 320.
    _swirlLightsOuter->SetPosition(-reach * std::cos(angle), Config::LOT_HEIGHT + reach * std::sin(angle));
}

void GroovaLayer::HandleUpdate() {
    const bool isOff = Core::playerData->partyLighting == PartyLightingType::Off;
    const Color base = Core::partyManager->baseColor();
    const float time = platform::FrameClock::Get().time();
    for (const Spot& spot : _spots) {
        // A base alpha of 0.06 swings between 0.03 and 0.09. When the lighting is off, the spots
        // turn invisible but stay in place.
        spot.sprite->SetAlpha(isOff ? 0 : spot.baseAlpha + SHIMMER * std::sin(time * spot.shimmerSpeed));
        // Each spot has its own interval, so a new colour spreads through the swirl bit by bit.
        if (IsEveryNthFrame(spot.framesPerColor))
            spot.sprite->SetColor({base.r + WHITENING, base.g + WHITENING, base.b + WHITENING});
    }

    // Without a ball, the swirl stays where it last was.
    if (const GroovaBall* ball = Core::toastManager->header->groovaBall)
        FollowPole(ball->angle());
    // At 3 degrees a frame, a full turn takes 120 frames. The remainder keeps the angle from
    // growing without end.
    _swirlLightsInner->SetRotation(std::fmod(_swirlLightsInner->rotation() + DEGREES_PER_FRAME, 360.0f));
}
