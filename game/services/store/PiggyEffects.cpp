/*
 * Supplies the throb and the sparkles that both piggy views share. Scale and colour follow one
 * beat, so the parts of a pig swell and flush together, and they rest at neutral values until the
 * bank is full.
 */
#include "game/services/store/PiggyEffects.h"

#include "framework/qv/QVMath.h"
#include "framework/qv/QVRandom.h"
#include "game/core/audio/FXPlayer.h"
#include "game/services/store/Pulse.h"
#include "game/services/store/StoreManager.h"

float PiggyThrob::Beat() {
    return Pulse(10);
}

float PiggyThrob::Scale() {
    return StoreManager::IsPiggyFull() ? std::lerp(1.0f, 1.05f, Beat()) : 1;
}

Color PiggyThrob::Flush() {
    return StoreManager::IsPiggyFull() ? Lerp(Color::black, {0.3f, 0.1f, 0.1f}, Beat()) : Color::black;
}

PiggyGlitter::PiggyGlitter() : FParticleSystem(100) {}

void PiggyGlitter::Trickle(float radiusScale) {
    // One particle on every second frame, so the density follows the frame rate.
    if (StoreManager::IsPiggyFull() && platform::FrameClock::Get().frameCount() % 2 == 0)
        CreateGlimParticle(false, radiusScale);
}

void PiggyGlitter::YayFilled() {
    constexpr int BURST_SIZE = 30;
    FXPlayer::PiggyHitCap();
    for (int i = 0; i < BURST_SIZE; i++)
        CreateGlimParticle(true, 1);
}

// The definition is reused, and the fields that vary are set anew on each call. Big particles
// shrink from 0.5 to 0.3, small ones grow from 0.15 to 0.3.
void PiggyGlitter::CreateGlimParticle(bool isBig, float radiusScale) {
    constexpr std::array<Color, 2> COLORS{{{1, 0.5f, 0.7f}, {0.6f, 0.7f, 0.9f}}};
    _particle.startScale = isBig ? 0.5f : 0.15f;
    _particle.endScale = 0.3f;
    _particle.lifetime = QVRandom::Range(0.3f, 0.5f);

    const float reach = QVRandom::Range(10.0f, 20.0f) * radiusScale;
    const float angle = QVRandom::Range(0.0f, QVMath::DOUBLE_PI);
    const Vector2 offset = Vector2{std::cos(angle), std::sin(angle)} * reach;
    const float haste = isBig ? 3 : 1;
    // Position and speed share one direction, so glim flies outwards: an offset of 10 starts at 17
    // and moves at 10, or 30 in a burst.
    _particle.x = offset.x * 1.7f;
    _particle.y = offset.y * 1.7f;
    _particle.speedX = offset.x * haste;
    _particle.speedY = offset.y * haste;

    _particle.startColor = QVRandom::GetRandomItem(COLORS);
    _particle.endColor = QVRandom::GetRandomItem(COLORS);
    _particle.endColor.a = 0;
    AddParticle(_particle);
}
