#pragma once

#include "framework/extras/host/HostObject.h"
#include "framework/render/FRenderableLayerInterface.h"

/// Draws its host object by its own means, once an `FHostObjectNode` has given it a place in the drawing order.
class HostRenderer : public HostComponent {
public:
    /// `transform` takes screen pixels to the target's.
    virtual void AppendDrawCalls(std::vector<platform::DrawCall>& calls,
                                 const platform::Transform& transform) const = 0;

    int renderQueue = 0;
};

/// An effect that plays by itself and comes to an end.
class HostParticleSystem : public HostRenderer {
public:
    virtual bool IsAlive() const = 0;
};
