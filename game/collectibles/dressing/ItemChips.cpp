/*
 * Draws the pieces of the dressing screens: the strip's chips, the chip under the finger and the
 * slots of a pen. They hold plain pointers to items and ask the ItemKind for pictures, so one set
 * of classes serves hats and decor. A slot gets its look through SetItem, which calls the virtual
 * UpdateState; its constructor does not, so SetItem has to follow, even with null.
 */
#include "game/collectibles/dressing/ItemChips.h"

#include "framework/buttons/FButton.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/collectibles/CountLabel.h"
#include "game/collectibles/dressing/ItemKind.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr const char* PLAIN_CHIP = "HatConfig/HatChipBG";

std::string RegionChipOf(const AnimalData* animal) {
    return "Explore/" + animal->region->slug + "/HatChipBG";
}

} // namespace

ScrollerChip::ScrollerChip(const ItemKind& kind, const StoreItemData* item, const AnimalData* animal, int index)
    : Plot(index, "HatConfig/HatChipHighlight"), item(item), _count(kind.GetStock(item)) {
    AddNew<FSprite>(RegionChipOf(animal));
    auto* picture = AddNew<FSprite>(kind.GetElement(item));
    picture->SetY(kind.GetShelfY(picture->height()));
    _countLabel = Place<CountLabel>(this, {0, -6.5f});
    SetCount(_count);
}

void ScrollerChip::SetCount(int count) {
    // The exchange stores the new count and compares the old one: 2 to 3 pops, 3 to 2 does not.
    // The constructor passes the count already stored, so a new chip stays still.
    if (std::exchange(_count, count) < count)
        _countLabel->Pop(CountLabel::GROW, 0.2f);
    _countLabel->SetCount(count);
    SetAlpha(count > 0 ? 1.0f : 0.5f);
}

DragChip::DragChip(const ItemKind& kind, const StoreItemData* item, const AnimalData* animal) : item(item) {
    AddNew<FSprite>(RegionChipOf(animal));
    AddNew<FSprite>(kind.GetElement(item));
    SetScale(1.5f);
}

SlotChip::SlotChip(const ItemKind& kind, const AnimalData* animal, int index, bool isUsable)
    : index(index), isUsable(isUsable), bg(AddNew<FButton>(PLAIN_CHIP)), _kind(kind), _animal(animal) {}

void SlotChip::SetItem(const StoreItemData* item) {
    // An unusable slot stays empty whatever it is given.
    _item = isUsable ? item : nullptr;
    UpdateState();
}

bool SlotChip::Catches(Vector2 globalPoint) const {
    return isUsable && bg->MeasureHitRect().Contains(bg->GlobalToLocal(globalPoint));
}

void SlotChip::UpdateState() {
    const std::string look = _item ? RegionChipOf(_animal) : PLAIN_CHIP;
    bg->SetElements(look, look);
    bg->SetAlpha(_item ? 1.0f : _emptyAlpha);
    // The sprite is made anew, since another item has another picture.
    RemoveChild(_itemSprite);
    _itemSprite = _item ? Place<FSprite>(this, _itemPosition, _kind.GetElement(_item)) : nullptr;
}

AnimalHatChip::AnimalHatChip(const AnimalData* animal, int index, bool hasAnimal)
    : SlotChip(ItemKind::Hats, animal, index, hasAnimal), _animalSprite(AddNew<FSprite>(animal->smallElement())) {
    _animalSprite->SetAnchorY(0);
    // A picture 20 high goes to -12, which puts its middle 2 below the slot's.
    _animalSprite->SetY(-_animalSprite->height() / 2 - 2);
    _animalSprite->SetIsVisible(hasAnimal);
    // Read after the animal has been moved, because the hat's place counts from the animal's
    // position.
    _itemPosition = _animalSprite->GetPosition() + animal->smallHatPos;
    if (hasAnimal)
        _emptyAlpha = 0.6f;
}

void AnimalHatChip::UpdateState() {
    SlotChip::UpdateState();
    _animalSprite->SetAlpha(item() ? 1.0f : 0.7f);
}

AnimalDecorChip::AnimalDecorChip(const AnimalData* animal, int index)
    : SlotChip(ItemKind::Decor, animal, index, true) {}
