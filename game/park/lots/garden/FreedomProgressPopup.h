#pragma once

#include "game/ui/popups/Popup.h"

class AnimalData;
class RegionData;

/// Lists a region's animals, each with its way to the next trophy or, before the first, to a full pen.
class FreedomProgressPopup final : public Popup {
public:
    explicit FreedomProgressPopup(const RegionData* region);

    void HandleBlockerTap() override { Dismiss(); }

private:
    void CreateAnimalBox(const AnimalData* animal, float baseY);
    void ShowInfo();

    const RegionData* _region;
};
