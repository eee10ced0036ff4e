#pragma once

#include "framework/qv/QVMath.h"
#include "framework/scene/FContainer.h"

#include <array>

struct FAtlasElement;
class FRepeatMeshSprite;
class FSprite;

/// A turning mirror ball with its shafts of light. The ball hangs 25 below the origin.
class GroovaBall final : public FContainer {
public:
    /// On a pole it swings as the park scrolls.
    explicit GroovaBall(bool shouldDisplayPole);

    void SetPaused(bool isPaused) { _isPaused = isPaused; }
    /// The pole's direction, in radians.
    float angle() const { return _angle; }

private:
    void Update();
    void ScatterLightShafts();
    void Lean();

    std::array<FAtlasElement*, 3> _ballElements{};
    std::array<Ref<FSprite>, 3> _lightShafts;
    Ref<FRepeatMeshSprite> _poleSprite;
    Ref<FSprite> _ballSprite;
    std::size_t _frame = 0;
    bool _isPaused = false;
    float _angle = -QVMath::HALF_PI;
};
