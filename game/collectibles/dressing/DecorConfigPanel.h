#pragma once

#include "game/collectibles/dressing/ItemConfigPanel.h"
#include "game/core/records/PenData.h"

/// Arranges the four decorations of a pen.
class DecorConfigPanel final : public ItemConfigPanel {
public:
    /// Set by whoever opens the screen. It stays, so that the store can lead back.
    static inline Weak<PenData> penData;

    DecorConfigPanel();

private:
    void WriteSlot(int index, const StoreItemData* oldItem, const StoreItemData* newItem) override;
    bool HasFixedSlots() const override { return true; }
    void UpdateLot(PenLot& lot) const override;
};
