#pragma once

#include "game/ui/widgets/DualLabel.h"

class FSliceSprite;

/// How many the player has of an item: "×3", on a dark plate so that it can be read in front of any picture.
class CountLabel final : public DualLabel {
public:
    static constexpr float GROW = 1.2f;
    static constexpr float SHRINK = 0.85f;

    CountLabel();
    ~CountLabel() override;

    void SetCount(int count);
    /// Swells or shrinks to a scale, then snaps back.
    void Pop(float peakScale, float duration);

private:
    Ref<FSliceSprite> _plate;
};
