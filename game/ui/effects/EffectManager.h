#pragma once

#include "framework/math/Color.h"
#include "framework/math/Rect.h"
#include "framework/scene/FContainer.h"

#include <span>

class FParticleSystem;
struct FParticleDefinition;
class SimpleButton;

/// A layer of short-lived effects: particles, tap flashes and flying coins. The game's three layers share one space;
/// convert a position into it with `OtherToLocal`.
class EffectManager final : public FContainer {
public:
    /// A layer without particles ignores the requests for them.
    explicit EffectManager(bool hasParticles);

    /// A ring of particles from one point.
    void ShowParticleBurst(Vector2 start, int count, std::string_view elementName, std::span<const Color> colors,
                           float startScale = 0.6f, float endScale = 0.2f);
    void ExplodeBus(Vector2 start);
    /// Sparkles over a rectangle of `baseNode`.
    void ShowParticleBox(const FNode* baseNode, Rect rect);

    /// Flashes a rectangle around `offset` in `node`, and returns the flash.
    FNode* ShowButtonHighlight(const FNode* node, Vector2 offset, float width, float height, Color color,
                               bool shouldPlaySound = true);
    /// A white flash over the whole button.
    FNode* ShowButtonHighlight(const SimpleButton* button);

    /// Sends coins to their readout, each credited under `source` as it lands. A negative count is premium currency.
    /// Larger amounts fly in tens, hundreds or thousands, and the remainder is dropped.
    void DoCoinBurst(Vector2 start, int count, std::string_view source);
    /// Credits the coins that are still in the air, so that a save holds them. They fly on, empty.
    void CreditFlyingCoins();

private:
    void Emit(const FParticleDefinition& particle);

    Ref<FContainer> _flyCoinContainer;
    Ref<FParticleSystem> _particleSystem;
};
