#pragma once

#include "framework/extras/host/HostObject.h"

/// Destroys its host object at once: marks things that are only of use while a scene is being laid out.
class QVDestroyOnAwake final : public HostComponent {
    void Awake() override { hostObject()->Destroy(); }
};
