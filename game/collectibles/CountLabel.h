#pragma once

#include "game/ui/widgets/PlateLabel.h"

/// How many the player has of an item: "×3".
class CountLabel final : public PlateLabel {
public:
    static constexpr float GROW = 1.2f;
    static constexpr float SHRINK = 0.85f;

    CountLabel();

    void SetCount(int count);
    /// Swells or shrinks to a scale, then snaps back.
    void Pop(float peakScale, float duration);
};
