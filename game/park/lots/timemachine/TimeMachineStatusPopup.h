#pragma once

#include "game/ui/popups/Popup.h"

class RegionData;

/// Tells, region by region, how many habitats hold enough animals for a rewind.
class TimeMachineStatusPopup final : public Popup {
public:
    TimeMachineStatusPopup();

    void HandleBlockerTap() override { Dismiss(); }

private:
    void AddSummary();
    void AddRegions();
    void AddRegion(const RegionData* region, Vector2 position);
    void ShowMoreInfo();
};
