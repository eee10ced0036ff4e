/*
 * Shows a pen's decorations in a two by two grid and writes changes to its decorSet by slot index.
 * The static penData must be set before construction, which reads it.
 */
#include "game/collectibles/dressing/DecorConfigPanel.h"

#include "game/collectibles/dressing/ItemChips.h"
#include "game/collectibles/dressing/ItemKind.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/lots/habitat/PenLot.h"
#include "game/ui/widgets/Well.h"

DecorConfigPanel::DecorConfigPanel() : ItemConfigPanel(ItemKind::Decor, penData) {
    constexpr int COLUMNS = 2;
    // COLUMNS also counts the rows, giving a frame of 68 by 60.
    PlaceDarkFrame(this, gridCenter(), {COLUMNS * CHIP_SIZE.x + 8, COLUMNS * CHIP_SIZE.y + 12}, 0.7f);
    for (int i = 0; i < DecorPenSet::SLOT_COUNT; i++)
        AddSlot(Make<AnimalDecorChip>(_pen->animalData, i), COLUMNS, _pen->decorSet.GetDecorAtIndex(i));
    Tutor::DoManageDecorTutorial();
}

void DecorConfigPanel::WriteSlot(int index, const StoreItemData*, const StoreItemData* newItem) {
    // A null item means that the slot becomes empty.
    _pen->decorSet.SetDecorForIndex(static_cast<const DecorData*>(newItem), index);
}

void DecorConfigPanel::UpdateLot(PenLot& lot) const {
    lot.UpdateDecor();
}
