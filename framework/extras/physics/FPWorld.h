#pragma once

#include "framework/extras/host/HostObject.h"

/// The root of the host objects that are measured in metres.
class FPWorld final : public HostComponent {
public:
    /// Makes the root object and gives it to the caller to keep. `instance` is its world for as long as it lives.
    [[nodiscard]] static Ref<HostObject> Create(float metersToPointsRatio);
    /// Only sets the factors of `FPhysics`. The ratio must be positive.
    static void Init(float metersToPointsRatio);

    static inline Weak<FPWorld> instance;
};
