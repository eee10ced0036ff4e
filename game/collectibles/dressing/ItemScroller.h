#pragma once

#include "game/collectibles/dressing/ItemChips.h"
#include "game/ui/plots/PlotScroller.h"

/// The player's stock: a chip for everything that is sold. A finger pulls an item out by moving down.
class ItemScroller final : public PlotScroller {
public:
    ItemScroller(const ItemKind& kind, const AnimalData* animal);

    /// Shows the stock as the player's record has it.
    void UpdateCounts();

    void HandleSingleTouchMoved(const FTouch& touch) override;
    bool HandleSingleTouchBegan(const FTouch& touch) override;

    /// The strip lets go of the finger as it raises this.
    Signal<ScrollerChip*> SignalDragDownwards;

private:
    const ItemKind& _kind;
    float _touchStartY = 0;
};
