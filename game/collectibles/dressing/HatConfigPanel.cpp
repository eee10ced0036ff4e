/*
 * Shows a slot for each animal a pen can hold and deals its hats out from the first slot on. The
 * static penData must be set before construction.
 */
#include "game/collectibles/dressing/HatConfigPanel.h"

#include "game/collectibles/dressing/ItemChips.h"
#include "game/collectibles/dressing/ItemKind.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/lots/habitat/PenLot.h"

HatConfigPanel::HatConfigPanel() : ItemConfigPanel(ItemKind::Hats, penData) {
    constexpr int COLUMNS = 5;
    const std::vector<const HatData*> hats = _pen->hatSet.GetHatDataList();
    // With three animals and two hats, the third slot is bare and later ones are unusable.
    for (int i = 0; i < Config::MAX_ANIMALS_PER_PEN; i++)
        AddSlot(Make<AnimalHatChip>(_pen->animalData, i, i < _pen->count), COLUMNS,
                i < std::ssize(hats) ? hats[i] : nullptr);
    Tutor::DoManageHatsTutorial();
}

void HatConfigPanel::WriteSlot(int, const StoreItemData* oldItem, const StoreItemData* newItem) {
    // Either item may be null, for an empty slot.
    _pen->hatSet.ModifyHatCount(static_cast<const HatData*>(oldItem), -1);
    _pen->hatSet.ModifyHatCount(static_cast<const HatData*>(newItem), 1);
}

void HatConfigPanel::UpdateLot(PenLot& lot) const {
    lot.UpdateHats();
}
