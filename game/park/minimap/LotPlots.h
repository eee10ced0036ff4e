#pragma once

#include "game/core/records/PenData.h"
#include "game/ui/plots/Plot.h"

class LotData;

/// A pen's tile: its animal in its region, with a badge while the pen is being built or sleeps.
class PenPlot : public Plot {
public:
    PenPlot(PenData* penData, int index);

    void Update() override;

    const Ref<PenData> penData;

private:
    Ref<FNode> _sleepBadge;
    Ref<FNode> _buildBadge;
};

/// The tile that stands for any lot of the park.
Plot* MakeLotPlot(const LotData& lotData, int index);
