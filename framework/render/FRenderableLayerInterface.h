#pragma once

#include <vector>

namespace platform {
struct DrawCall;
struct Transform;
} // namespace platform

/// Anything that a renderer keeps in drawing order.
class FRenderableLayerInterface {
public:
    virtual ~FRenderableLayerInterface() = default;

    /// Tells the layer its place among those of all stages, once a frame.
    virtual void Update(int depth) = 0;
    virtual void PostUpdate() {}
    /// Adds whatever the layer draws to a scene. `transform` takes screen pixels to the target's.
    virtual void AppendDrawCalls(std::vector<platform::DrawCall>&, const platform::Transform&) const {}
};
