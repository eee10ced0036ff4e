#pragma once

#include "game/park/lots/Footer.h"

class RegionData;

/// Leads to a region's progress towards its trophies, and shares a picture of them.
class GardenLotFooter final : public Footer {
public:
    explicit GardenLotFooter(const RegionData* region);

private:
    void ShowProgress();
    void Share();

    const RegionData* _region;
};
