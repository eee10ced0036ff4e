#pragma once

#include "game/core/records/PenData.h"
#include "game/park/lots/LotData.h"

/// Stands for a pen: a construction site while it is being built, and then its habitat.
class PenLotData final : public LotData {
public:
    explicit PenLotData(PenData* penData) : LotData(LotKind::Pen), penData(penData) {}

    /// Null for a descriptor of any other kind.
    static PenData* PenOf(const LotData* lotData) {
        return lotData->kind == LotKind::Pen ? static_cast<const PenLotData*>(lotData)->penData.get() : nullptr;
    }

    Lot* CreateLot(int index) override;
    Footer* CreateFooter() override;
    bool IsSameLotAs(const LotData& other) const override { return PenOf(&other) == penData; }

    const Ref<PenData> penData;
};
