#pragma once

#include "framework/scene/FContainer.h"
#include "game/catalogue/ColRow.h"

class AnimalData;
class AnimalToken;
class Chip;
class RegionData;
class ScratchData;

/// The board's chips in their frame.
class ChipGrid final : public FContainer {
public:
    explicit ChipGrid(const RegionData* region) : _region(region) {}

    /// Deals the chips, from the top left.
    void Show(const ScratchData& scratchData, float delay);
    /// Shows, faintly, the animals and the premium tokens that were missed.
    void Reveal();

    Chip* GetChip(ColRow cell) const;
    /// An animal is on a board only once, so these all belong to one pattern.
    std::vector<AnimalToken*> GetUncoveredPieces(const AnimalData* animal) const;
    bool IsCollectionPending() const;

    /// Set it before `Show`.
    Callback<void(Chip*)> SignalChipTap;

private:
    void AddBorder(float delay);
    void DealChip(ColRow cell, float delay);
    void Decorate();

    const RegionData* _region;
    /// Row by row, from the bottom.
    std::vector<Ref<Chip>> _chips;
};
