#pragma once

#include "game/core/records/PenData.h"
#include "game/ui/plots/Plot.h"

/// A pen's tile in the ball shop: its animal in its region, and its toy.
class PenToyPlot final : public Plot {
public:
    PenToyPlot(PenData* penData, int index);

    /// Shows the pen's toy if that has changed. Any but the first pops.
    void UpdateToy();

    const Ref<PenData> penData;

private:
    const ToyData* _toy = nullptr;
    /// The toy that was shown last, even if it has been taken off since.
    Ref<FNode> _toySprite;
};
