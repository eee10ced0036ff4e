/*
 * Shows short-lived effects in one layer and sends earned coins flying to their readout. The
 * particle effects fill in a definition, vary it for each particle and hand it to Emit, which
 * ignores it in a layer built without a particle system. Tap flashes are sprites placed in the
 * layer itself, and a tween removes them. Flying coins sit in a container of their own, so that
 * CreditFlyingCoins can walk its children, and the coins of one burst share a single Burst record.
 */
#include "game/ui/effects/EffectManager.h"

#include "framework/particles/FParticleSystem.h"
#include "framework/qv/QVMath.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSliceSprite.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/PlayerData.h"
#include "game/ui/effects/FlyCoin.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/CurrencyLabels.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SimpleButton.h"

namespace {

constexpr int PARTICLE_POOL_SIZE = 100;
constexpr int SHOWER_SIZE = 50;

/// The velocity of the `index`th of `count` things that fly apart in a slightly uneven ring.
Vector2 RingVelocity(int index, int count, float minSpeed, float maxSpeed, float phase = 0) {
    const float speed = QVRandom::Range(minSpeed, maxSpeed);
    // Multiplying before dividing keeps the division in floating point; index / count alone would
    // be 0 for every index. With a count of 4, index 1 points a quarter turn on from the phase,
    // give or take 0.01. The count must not be 0, which holds for callers that loop up to it.
    const float angle = phase + QVMath::DOUBLE_PI * index / count + QVRandom::Range(-0.01f, 0.01f);
    return Vector2{std::cos(angle), std::sin(angle)} * speed;
}

Vector2 RandomPointIn(Rect rect) {
    return {QVRandom::Range(rect.xMin(), rect.xMax()), QVRandom::Range(rect.yMin(), rect.yMax())};
}

void Launch(FParticleDefinition& particle, Vector2 position, Vector2 velocity) {
    particle.x = position.x;
    particle.y = position.y;
    particle.speedX = velocity.x;
    particle.speedY = velocity.y;
}

void Spin(FParticleDefinition& particle, float maxDegrees) {
    particle.startRotation = QVRandom::Range(0.0f, 360.0f);
    particle.endRotation = particle.startRotation + QVRandom::Range(-maxDegrees, maxDegrees);
}

// Picks the largest value that the count exceeds more than tenfold, so that big bursts stay small
// in sprites: 100 flies as a hundred ones, 101 as ten tens, 1001 as ten hundreds. A negative count
// passes none of the tests and gets 1.
int CoinValueFor(int count) {
    for (const int value : {1000, 100, 10}) {
        if (count > value * 10)
            return value;
    }
    return 1;
}

} // namespace

EffectManager::EffectManager(bool hasParticles) : _flyCoinContainer(AddNew<FContainer>()) {
    if (hasParticles) {
        _particleSystem = AddNew<FParticleSystem>(PARTICLE_POOL_SIZE);
        _particleSystem->SetShader(FShader::Additive);
    }
}

void EffectManager::ShowParticleBurst(Vector2 start, int count, std::string_view elementName,
                                      std::span<const Color> colors, float startScale, float endScale) {
    FParticleDefinition particle(elementName);
    particle.startScale = startScale;
    particle.endScale = endScale;
    for (int i = 0; i < count; i++) {
        particle.lifetime = QVRandom::Range(0.3f, 0.5f);
        Launch(particle, start, RingVelocity(i, count, 30, 80));
        // Both ends are drawn separately, so a particle may change from one of the colors to
        // another while its alpha runs down to 0.
        particle.startColor = QVRandom::GetRandomItem(colors);
        particle.endColor = QVRandom::GetRandomItem(colors);
        particle.endColor.a = 0;
        Emit(particle);
    }
}

void EffectManager::ExplodeBus(Vector2 start) {
    constexpr Color RED{1, 0, 0};
    constexpr Color YELLOW{1, 0.92f, 0.016f};
    for (int i = 0; i < SHOWER_SIZE; i++) {
        // The element is chosen per particle, so the definition is built inside the loop here
        // rather than once before it.
        FParticleDefinition particle(QVRandom::Bool() ? "Extra/Particle_Box" : "Extra/Particle_Triangle");
        particle.startScale = 0.5f;
        particle.lifetime = QVRandom::Range(0.2f, 0.4f);
        particle.delay = QVRandom::Range(0.0f, 0.1f);
        const Vector2 position = start + RandomPointIn({-5, -5, 10, 10});
        Launch(particle, position, RingVelocity(i, SHOWER_SIZE, 30, 50));
        particle.startColor = QVRandom::Bool() ? RED : YELLOW;
        particle.endColor = particle.startColor * Color{0.1f, 0.1f, 0.1f, 0.1f};
        Spin(particle, 30);
        Emit(particle);
    }
}

void EffectManager::ShowParticleBox(const FNode* baseNode, Rect rect) {
    // Only the node's origin is converted. The rectangle is added to it as an offset, so its size
    // counts in this layer's units.
    const Vector2 origin = OtherToLocal(baseNode, {});
    FParticleDefinition particle("Extra/Particle_Noise");
    particle.startScale = 0.3f;
    particle.endScale = 0.7f;
    particle.startColor = {1, 1, 0.8f, 0.7f};
    particle.endColor = {1, 1, 0.8f, 0};
    for (int i = 0; i < SHOWER_SIZE; i++) {
        const Vector2 position = origin + RandomPointIn(rect);
        particle.lifetime = QVRandom::Range(0.9f, 1.3f);
        Launch(particle, position, RandomPointIn({-30, -30, 60, 60}));
        Spin(particle, 180);
        Emit(particle);
    }
}

FNode* EffectManager::ShowButtonHighlight(const FNode* node, Vector2 offset, float width, float height, Color color,
                                          bool shouldPlaySound) {
    constexpr float GROWTH = 8;
    if (shouldPlaySound)
        FXPlayer::NormalButtonTap();
    auto* flash =
        Place<FSliceSprite>(this, OtherToLocal(node, offset), "UI/ButtonHighlight", width, height, 8, 8, 8, 8);
    flash->SetShader(FShader::Additive);
    flash->SetAlpha(0.35f);
    flash->SetColor({color.r + 0.5f, color.g + 0.5f, color.b + 0.5f, color.a + 1});
    // Dividing by the size makes the flash gain 8 points each way whatever its shape: 100 by 25
    // scales by 1.08 and 1.32. Neither side may be 0. The flash is gone after 0.15 seconds, so
    // callers should not hold on to the returned pointer.
    Tweens::To(flash, 0.15f)
        .scaleXY((width + GROWTH) / width, (height + GROWTH) / height)
        .alpha(0)
        .removeWhenComplete();
    return flash;
}

FNode* EffectManager::ShowButtonHighlight(const SimpleButton* button) {
    return ShowButtonHighlight(button, {}, button->width(), button->height(), Color::white);
}

void EffectManager::DoCoinBurst(Vector2 start, int count, std::string_view source) {
    // Given once per call, whatever the number of coins, and ahead of the check for an empty
    // burst.
    Core::playerData->IncreaseXP(1);
    const auto burst = std::make_shared<FlyCoin::Burst>(
        FlyCoin::Burst{.isGlim = count < 0, .coinValue = CoinValueFor(count), .source = std::string(source)});
    // Whole coins only: 1234 has a coin value of 100, so 12 coins fly and 34 is dropped.
    const int coinCount = std::abs(count) / burst->coinValue;
    // An empty burst draws no random numbers, so that it leaves the shared sequence as it was.
    if (coinCount <= 0)
        return;

    const PopupManager& readouts = *Core::popupManager;
    const FNode* readout = burst->isGlim ? static_cast<FNode*>(readouts.glimLabel()) : readouts.coinsLabel();
    // The goal is converted into the container's space because the coins are its children and
    // steer by their own position there.
    const Vector2 goal = _flyCoinContainer->OtherToLocal(readout, {}) - Vector2{0, 12};
    const float phase = QVRandom::Range(0.0f, 360.0f);
    for (int i = 0; i < coinCount; i++) {
        // Each coin aims up to 10 points to either side of the goal, so they don't all land on one
        // spot.
        auto* coin = Place<FlyCoin>(_flyCoinContainer, start, goal + Vector2{QVRandom::Range(-10.0f, 10.0f), 0}, burst);
        coin->SetScale(QVRandom::Range(0.6f, 0.9f));
        // This is only the outward kick at the start; the steering then bends the path towards the
        // goal.
        coin->speed = RingVelocity(i, coinCount, 1, 3, phase);
    }
}

void EffectManager::CreditFlyingCoins() {
    // The cast relies on the container holding nothing but FlyCoins. Coins that have landed and
    // are still fading are children too, and Credit passes over them.
    for (FNode* coin : _flyCoinContainer->children())
        static_cast<FlyCoin*>(coin)->Credit();
}

void EffectManager::Emit(const FParticleDefinition& particle) {
    if (_particleSystem)
        _particleSystem->AddParticle(particle);
}
