#pragma once

#include "game/ui/plots/Plot.h"

class AnimalData;
class CountLabel;
class FButton;
class FSprite;
struct ItemKind;
struct StoreItemData;

/// A cell of the strip and of the slot grids.
inline constexpr Vector2 CHIP_SIZE{30, 24};

/// An item in the strip, with the player's count of it.
class ScrollerChip final : public Plot {
public:
    ScrollerChip(const ItemKind& kind, const StoreItemData* item, const AnimalData* animal, int index);

    int count() const { return _count; }
    /// Changes only what is shown. A count that rises pops.
    void SetCount(int count);

    const StoreItemData* const item;

private:
    Ref<CountLabel> _countLabel;
    int _count = 0;
};

/// The item under the finger.
class DragChip final : public FContainer {
public:
    DragChip(const ItemKind& kind, const StoreItemData* item, const AnimalData* animal);

    const StoreItemData* const item;
};

/// A place in a pen for one item. It only shows the item; the pen's record is its screen's business.
class SlotChip : public FContainer {
public:
    const StoreItemData* item() const { return _item; }
    void SetItem(const StoreItemData* item);
    /// Whether an item that is let go at a point of the screen lands here.
    bool Catches(Vector2 globalPoint) const;

    const int index;
    /// False for the place of an animal that the pen does not have.
    const bool isUsable;
    const Ref<FButton> bg;

protected:
    SlotChip(const ItemKind& kind, const AnimalData* animal, int index, bool isUsable);

    /// Called whenever the item changes. An override calls the base.
    virtual void UpdateState();

    Vector2 _itemPosition;
    float _emptyAlpha = 0.3f;

private:
    const ItemKind& _kind;
    const AnimalData* _animal;
    const StoreItemData* _item = nullptr;
    Ref<FSprite> _itemSprite;
};

/// One of a pen's animals and its hat, or the empty place of one.
class AnimalHatChip final : public SlotChip {
public:
    AnimalHatChip(const AnimalData* animal, int index, bool hasAnimal);

private:
    void UpdateState() override;

    Ref<FSprite> _animalSprite;
};

/// One of a pen's four places for a decoration.
class AnimalDecorChip final : public SlotChip {
public:
    AnimalDecorChip(const AnimalData* animal, int index);
};
