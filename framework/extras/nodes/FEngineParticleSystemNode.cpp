/*
 * Ties a node's life to a particle system: every update checks whether the effect has ended or its
 * object was destroyed.
 */
#include "framework/extras/nodes/FEngineParticleSystemNode.h"

#include "framework/core/VexloException.h"

// The base is built first, so `this->hostObject()` is the copy if one was made, while the bare
// name would be the parameter.
FEngineParticleSystemNode::FEngineParticleSystemNode(HostObject* hostObject, bool shouldCopy)
    : FHostObjectNode(shouldCopy ? hostObject->Clone() : hostObject, true, true, true),
      _particleSystem(this->hostObject()->GetComponent<HostParticleSystem>()) {
    if (!_particleSystem)
        throw VexloException("An FEngineParticleSystemNode needs an object with a particle system");
    ListenForUpdate({this, &FEngineParticleSystemNode::HandleUpdate});
}

void FEngineParticleSystemNode::HandleUpdate() {
    if (hostObject()->isDestroyed() || !_particleSystem->IsAlive())
        RemoveFromContainer();
}
