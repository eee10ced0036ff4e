#pragma once

#include "framework/math/Rect.h"
#include "game/ui/panels/Panel.h"

class DragChip;
class ItemScroller;
class PenData;
class PenLot;
class ScrollerChip;
class SlotChip;
struct ItemKind;
struct StoreItemData;

/// A screen on which the first finger drags items between the player's stock and the slots of one pen.
/// The records change only at a drop, so an item in the air survives whatever interrupts the drag, and any save.
class ItemConfigPanel : public Panel {
public:
    /// False for no pen, and for one of a park that has been replaced.
    static bool CanDress(const PenData* pen);

    ~ItemConfigPanel() override;

    void Disable() override;
    void HandleCloseTapped() override;

protected:
    ItemConfigPanel(const ItemKind& kind, PenData* pen);

    /// The middle of the room below the strip.
    Vector2 gridCenter() const;
    /// Adds the next slot of a square grid.
    void AddSlot(SlotChip* slot, int columns, const StoreItemData* item);

    /// Writes to the pen that a slot holds a new item, or none, in place of an old one, or none.
    virtual void WriteSlot(int index, const StoreItemData* oldItem, const StoreItemData* newItem) = 0;
    /// Whether it matters to the pen which of its slots holds an item.
    virtual bool HasFixedSlots() const = 0;
    virtual void UpdateLot(PenLot& lot) const = 0;

    const Ref<PenData> _pen;

private:
    void AddHeading();
    void AddStrip();

    void HandleSlotPress(SlotChip* slot);
    void HandleDragDownwards(ScrollerChip* chip);
    void UpdateDrag();
    void Lift(const StoreItemData* item);
    void Drop();
    /// Shows an item that is in the air in its slot again, and gives the slot that was pressed, if any.
    SlotChip* PutBack();
    void CancelDrag();
    /// The slot's item goes to the stock, and the new one comes from there. Either may be null.
    void TradeWithStock(SlotChip& slot, const StoreItemData* newItem);
    void Swap(SlotChip& source, SlotChip& target);
    void UpdateVivar() const;
    Vector2 FingerPosition() const;

    const ItemKind& _kind;
    Ref<ItemScroller> _strip;
    Rect _stripDropZone;
    std::vector<Ref<SlotChip>> _slots;

    /// The slot that was pressed. Null for a drag from the strip.
    SlotChip* _sourceSlot = nullptr;
    Vector2 _pressPosition;
    /// Present while an item is in the air.
    Ref<DragChip> _dragChip;
};
