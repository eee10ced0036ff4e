/*
 * Ties a garden lot to its region, which also serves as its identity.
 */
#pragma once

#include "game/park/lots/LotData.h"

class RegionData;

/// Stands for a region's garden of statues.
class GardenLotData final : public LotData {
public:
    explicit GardenLotData(RegionData* region) : LotData(LotKind::Garden), region(region) {}

    Lot* CreateLot(int index) override;
    Footer* CreateFooter() override;
    bool IsSameLotAs(const LotData& other) const override {
        // The kind is tested first, because the cast is valid only for another GardenLotData.
        return other.kind == LotKind::Garden && static_cast<const GardenLotData&>(other).region == region;
    }

    RegionData* const region;
};
