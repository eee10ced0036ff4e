#pragma once

#include "framework/math/Color.h"
#include "framework/scene/FContainer.h"

#include <optional>

class FMeshNode;
class FSprite;

/// The bays beside the office, with the bus among the parked cars. Who parks where changes once a minute.
/// It runs left and up from its origin.
class CarPark final : public FContainer {
public:
    CarPark();

    void GoToTint(Color tint, float lineAlpha, float duration);

    /// The height at which the bus parks, given those of the free bays from the bottom up. It needs two at least.
    static std::optional<float> PickBusBay(std::span<const float> freeBays);

private:
    /// Gives the heights at which vehicles can stand, from the bottom up.
    std::vector<float> AddBays();
    void AddVehicles(std::vector<float> bays);

    Ref<FMeshNode> _pavement;
    Ref<FContainer> _lines;
    std::vector<Ref<FSprite>> _tintedSprites;
};
