#pragma once

#include "framework/extras/host/HostObject.h"
#include "framework/math/Color.h"

class FContainer;

/// Shows the colliders of its host object until that is destroyed. The elements "Debug/Square", "Debug/Circle" and
/// "Debug/Triangle" must be loaded.
class FPDebugRenderer final : public HostComponent {
public:
    static inline bool IS_ENABLED = false;

    /// Null unless `IS_ENABLED`. `color` is 0xRRGGBB. The shapes are measured once, or if asked in every frame.
    static FPDebugRenderer* Create(HostObject* target, FContainer* container, std::uint32_t color,
                                   bool shouldUpdateColliders);

    FPDebugRenderer(FContainer* container, Color color, bool shouldUpdateColliders);

    FContainer* view() const { return _view; }

private:
    void Awake() override;
    void OnDestroy() override;
    void MeasureColliders();
    void AddShapes(FContainer& holder, const HostObject& object) const;

    Weak<FContainer> _view;
    Color _color;
    bool _shouldUpdateColliders;
};
