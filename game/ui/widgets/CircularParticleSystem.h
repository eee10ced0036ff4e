#pragma once

#include "framework/particles/FParticleSystem.h"

/// Sends a steady stream of fading particles outward from a ring.
class CircularParticleSystem final : public FParticleSystem {
public:
    /// The radius, the lifetime and the speed are the greatest that a particle gets.
    CircularParticleSystem(FAtlasElement* element, float innerRadius, float lifetime, float speed,
                           float particlesPerSecond, int maxParticleCount);

    /// Its colours and scales are the owner's to change.
    FParticleDefinition particleDef;
    bool shouldRotate = false;

private:
    void HandleAfterUpdate();
    void Emit();

    float _innerRadius;
    float _lifetime;
    float _speed;
    float _timePerParticle;
    float _timeUntilNextParticle;
};
