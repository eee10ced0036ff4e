#pragma once

#include "game/ui/popups/Popup.h"

class AnimalData;
class RegionData;
struct AnimalRarity;

/// Shows a region's animals by rarity. Those that the park lacks are silhouettes.
class RegionInfoPopup final : public Popup {
public:
    explicit RegionInfoPopup(const RegionData* region);

    void HandleBlockerTap() override { Dismiss(); }

private:
    /// One of `numInRow` boxes that share a row.
    void CreateGroup(const AnimalRarity* rarity, float baseY, int numInRow, int columnIndex);
    void AddAnimal(const AnimalData* animal, Vector2 position);
    void AddTimelessHelp(Vector2 position);

    const RegionData* _region;
};
