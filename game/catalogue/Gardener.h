#pragma once

#include <vector>

class AnimalData;
class RegionData;

/// Awards a region its freedom garden once one of its pens is full or one of its animals has been freed.
class Gardener {
public:
    /// Lists the gardens of the park as loaded, and awards those that it has earned but not been given.
    void Init() { SetupGardens(); }
    /// To be called after the pen count or the freed count of a kind has changed.
    void HandleAnimalChange(const AnimalData* animal);

    /// In catalogue order.
    std::vector<RegionData*> gardenRegions;

private:
    void SetupGardens();
};
