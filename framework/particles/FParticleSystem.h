#pragma once

#include "framework/particles/FParticleDefinition.h"
#include "framework/render/FFacetNode.h"

/// Many short-lived quads from one atlas, in a pool that is allocated once. They ignore the node's alpha.
class FParticleSystem : public FFacetNode {
public:
    explicit FParticleSystem(int maxParticleCount);

    /// Ignores a definition without a lifetime. Raises for an element from another atlas than the first one's.
    void AddParticle(const FParticleDefinition& definition);

    /// Those showing and those still waiting for their delay.
    int liveParticleCount() const { return static_cast<int>(_particles.size()) - _availableParticleCount; }

    /// Points a second squared.
    float accelX = 0, accelY = 0;
    /// Otherwise a full pool drops new particles.
    bool shouldNewParticlesOverwriteExistingParticles = true;

protected:
    virtual void HandleUpdate();
    /// Moves each live particle by what `push` gives for its slot and present scale.
    void PushLiveParticles(Vector2 (*push)(int slot, float scale));
    void PopulateRenderLayer(FFacetRenderLayer& layer) override;

private:
    struct FParticle {
        float progress() const { return 1 - timeRemaining / state.lifetime; }
        float scale() const { return std::lerp(state.startScale, state.endScale, progress()); }

        /// Its position, speed and delay are kept current.
        FParticleDefinition state{nullptr};
        /// The slot is free when this is 0.
        float timeRemaining = 0;
    };

    FParticle* TakeSlot();
    void Advance(FParticle& particle, float deltaTime);

    /// Slot i is drawn as facet i.
    std::vector<FParticle> _particles;
    /// A stack of free slots. Above its top it still lists the slots taken, the earliest highest.
    std::vector<FParticle*> _availableParticles;
    int _availableParticleCount;
    /// The entry of that list that a full pool overwrites next.
    int _unavailableParticleIndex;
};
