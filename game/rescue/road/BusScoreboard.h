#pragma once

#include "game/ui/widgets/MultiDualLabel.h"

/// The cars passed and the best so far, on the grass. It pops up when the drive starts.
class BusScoreboard final : public FContainer {
public:
    BusScoreboard();

    void PopIn();
    void Show(int score, int bestScore);
    /// Has the figures blink from now on.
    void CelebrateRecord();

private:
    Ref<MultiDualLabel> _scoreRow;
    Ref<MultiDualLabel> _bestRow;
};
