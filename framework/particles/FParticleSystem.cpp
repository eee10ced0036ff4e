/*
 * Runs a fixed pool of particles, each tied to the facet at its own place in the pool.
 * `AddParticle` takes a slot, the update moves it and returns it when its time is up, and
 * `PopulateRenderLayer` writes or hides its quad. `timeRemaining` above 0 is what marks a particle
 * as live throughout.
 */
#include "framework/particles/FParticleSystem.h"

#include "framework/core/VexloException.h"
#include "framework/qv/QVMath.h"
#include "framework/render/FFacetRenderLayer.h"
#include "platform/FrameClock.h"

FParticleSystem::FParticleSystem(int maxParticleCount)
    : _particles(maxParticleCount),
      _availableParticleCount(maxParticleCount),
      _unavailableParticleIndex(maxParticleCount - 1) {
    for (FParticle& particle : _particles)
        _availableParticles.push_back(&particle);
    ListenForUpdate({this, &FParticleSystem::HandleUpdate});
}

void FParticleSystem::AddParticle(const FParticleDefinition& definition) {
    // Also refuses a lifetime that is not a number. A slot without time left would never come
    // back, because the update skips it.
    if (!(definition.lifetime > 0))
        return;
    // The atlas is known only from the first particle, so the facets are set up here, one for each
    // slot in the pool.
    if (!atlas())
        Init(FFacetType::Quad, definition.element->atlas, static_cast<int>(_particles.size()));
    else if (atlas() != definition.element->atlas)
        throw VexloException("All elements added to a particle system must be from the same atlas");

    if (FParticle* slot = TakeSlot()) {
        *slot = {definition, definition.lifetime};
        MarkMeshDirty();
    }
}

FParticleSystem::FParticle* FParticleSystem::TakeSlot() {
    // The first `_availableParticleCount` entries are the free slots, used as a stack: this pops
    // the last, and `Advance` pushes.
    if (_availableParticleCount > 0)
        return _availableParticles[--_availableParticleCount];
    if (!shouldNewParticlesOverwriteExistingParticles || _particles.empty())
        return nullptr;
    FParticle* overwritten = _availableParticles[_unavailableParticleIndex];
    _unavailableParticleIndex = QVMath::Mod(_unavailableParticleIndex - 1, static_cast<int>(_particles.size()));
    return overwritten;
}

void FParticleSystem::HandleUpdate() {
    // Tested before the loop, so the frame in which the last particle ends still marks the mesh
    // dirty and its quad gets hidden.
    if (liveParticleCount() == 0)
        return;
    const float deltaTime = platform::FrameClock::Get().deltaTime();
    for (FParticle& particle : _particles) {
        if (particle.timeRemaining > 0)
            Advance(particle, deltaTime);
    }
    MarkMeshDirty();
}

void FParticleSystem::Advance(FParticle& particle, float deltaTime) {
    if (particle.timeRemaining <= deltaTime) {
        particle.timeRemaining = 0;
        _availableParticles[_availableParticleCount++] = &particle;
        return;
    }
    FParticleDefinition& state = particle.state;
    // The lifetime stands still during the delay. With a delay of 0.05 and frames of 0.02, the
    // particle first moves in the third frame, by a full frame's time.
    state.delay -= deltaTime;
    if (state.delay > 0)
        return;
    particle.timeRemaining -= deltaTime;
    // Speed changes before position: from rest, an acceleration of 100 over 0.1 seconds gives
    // speed 10 and a move of 1.
    state.speedX += deltaTime * accelX;
    state.speedY += deltaTime * accelY;
    state.x += deltaTime * state.speedX;
    state.y += deltaTime * state.speedY;
}

void FParticleSystem::PushLiveParticles(Vector2 (*push)(int slot, float scale)) {
    for (int slot = 0; FParticle & particle : _particles) {
        // Particles still in their delay are pushed too.
        if (particle.timeRemaining > 0) {
            const Vector2 offset = push(slot, particle.scale());
            particle.state.x += offset.x;
            particle.state.y += offset.y;
        }
        // Counts ended particles as well, so a particle keeps its slot number for as long as it
        // lives.
        slot++;
    }
}

void FParticleSystem::PopulateRenderLayer(FFacetRenderLayer& layer) {
    int facet = firstFacetIndex();
    for (const FParticle& particle : _particles) {
        const FParticleDefinition& state = particle.state;
        if (particle.timeRemaining <= 0 || state.delay > 0) {
            // The facet index advances here too, or later particles would be drawn into the wrong
            // facets.
            layer.HideFacet(facet++);
            continue;
        }
        const float progress = particle.progress();
        const float scale = particle.scale();
        const float rotation = std::lerp(state.startRotation, state.endRotation, progress);
        FMatrix placement;
        // The sign flips because definitions turn clockwise and matrices counter-clockwise:
        // halfway from 0 to 90 degrees is -π/4.
        placement.SetScaleThenRotate(state.x, state.y, scale, scale, -rotation * QVMath::DTOR);
        const Vector2 half = state.element->sourceSize / 2;
        layer.WriteQuad(facet++, placement.Then(concatenatedMatrix()), QuadOfExtents(-half.x, half.x, -half.y, half.y),
                        state.element->uvs, Lerp(state.startColor, state.endColor, progress).ToRgba());
    }
}
