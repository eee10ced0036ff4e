#pragma once

#include "framework/extras/nodes/FHostObjectNode.h"

/// Shows a host object's particle system, and leaves its container when that has ended.
class FEngineParticleSystemNode final : public FHostObjectNode {
public:
    /// Raises when the object has no `HostParticleSystem`.
    FEngineParticleSystemNode(HostObject* hostObject, bool shouldCopy);

private:
    void HandleUpdate();

    Ref<HostParticleSystem> _particleSystem;
};
