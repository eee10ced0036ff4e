#pragma once

#include "game/collectibles/ShopRow.h"
#include "game/core/records/PenData.h"

#include <limits>

/// The ball shop's row for one toy. Its button buys the toy for the chosen pen, puts it there or takes it off.
class ToyStoreGroup final : public ShopRow {
public:
    ToyStoreGroup(const ToyData* toy, float width);

    /// Replaces the button, which may be in the middle of its own tap.
    void UpdateWithPenData(PenData* pen);

private:
    void ShowCount(int count);
    void ShowRemoveButton();
    void ShowUseButton();
    void ShowBuyButton();

    const ToyData* _toy;
    Ref<PenData> _pen;
    Ref<FSliceSprite> _highlight;
    /// Every count pops once as the shop opens.
    int _previousCount = std::numeric_limits<int>::max();
};
