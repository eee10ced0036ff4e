#pragma once

#include "game/collectibles/dressing/ItemConfigPanel.h"
#include "game/core/records/PenData.h"

/// Dresses the animals of a pen. The pen keeps only how many hats of each kind it has, not who wears them.
class HatConfigPanel final : public ItemConfigPanel {
public:
    /// Set by whoever opens the screen. It stays, so that the store can lead back.
    static inline Weak<PenData> penData;

    HatConfigPanel();

private:
    void WriteSlot(int index, const StoreItemData* oldItem, const StoreItemData* newItem) override;
    bool HasFixedSlots() const override { return false; }
    void UpdateLot(PenLot& lot) const override;
};
