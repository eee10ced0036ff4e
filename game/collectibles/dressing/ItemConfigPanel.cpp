/*
 * Runs the drag and drop between the stock and a pen's slots. A drag starts in the strip, through
 * HandleDragDownwards, or in a slot, where HandleSlotPress notes the press and UpdateDrag lifts
 * the item once the finger has moved far enough. Until the drop just the chips change. Drop first
 * restores the picture with PutBack, then has TradeWithStock or Swap make the real change.
 * Subclasses supply the slots and the writing to the pen.
 */
#include "game/collectibles/dressing/ItemConfigPanel.h"

#include "framework/buttons/FButton.h"
#include "framework/buttons/FSliceButton.h"
#include "framework/core/Vexlo.h"
#include "framework/input/FTouchManager.h"
#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/collectibles/dressing/ItemKind.h"
#include "game/collectibles/dressing/ItemScroller.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/VivarData.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/habitat/PenInfoPopup.h"
#include "game/park/lots/habitat/PenLot.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/Well.h"

namespace {

constexpr float LIFT_THRESHOLD = 4;
constexpr float GRID_TOP = -70;
constexpr float ROW_GAP = 2;

FTouchSlot& Finger() {
    return *Vexlo::touchManager->GetTouchSlot(0);
}

} // namespace

bool ItemConfigPanel::CanDress(const PenData* pen) {
    // Compares pointers, so a pen that has the same animal but is not the current park's record
    // fails.
    return pen && Core::vivarData->GetPenForAnimal(pen->animalData) == pen;
}

ItemConfigPanel::ItemConfigPanel(const ItemKind& kind, PenData* pen) : Panel(kind.configPanel), _pen(pen), _kind(kind) {
    SetupFullWidth("HatConfig/HatConfigBG");
    AddHeading();
    AddStrip();
    ListenForUpdate({this, &ItemConfigPanel::UpdateDrag});
}

// Defined here because the header just forward-declares the types that the Ref members hold.
ItemConfigPanel::~ItemConfigPanel() = default;

void ItemConfigPanel::Disable() {
    Panel::Disable();
    // Disconnected first, so that the strip cannot start a new drag on a disabled panel.
    _strip->SignalDragDownwards.DisconnectAll();
    CancelDrag();
}

void ItemConfigPanel::HandleCloseTapped() {
    Panel::HandleCloseTapped();
    Core::popupManager->Show<PenInfoPopup>(_pen);
}

void ItemConfigPanel::AddHeading() {
    Place<DualLabel>(this, {7 - width / 2, -16}, KJFonts::MEDIUM_BOLD, _pen->animalData->title + " " + _kind.noun)
        ->SetAnchor(0, 0.5f);
    auto* buy = Place<SimpleButton>(this, {width / 2 - 30, -16}, "BUY " + ToUpper(_kind.noun), 56.0f, 26.0f,
                                    SimpleButtonColor::Pink, TapOn::Release, KJFonts::SMALL);
    buy->mainLabel->SetY(1.5f);
    buy->SignalTap.Connect(this, [this] { Core::panelManager->ShowPanel(_kind.storePanel); });
}

void ItemConfigPanel::AddStrip() {
    // Kept in the panel's own coordinates, the same that FingerPosition gives.
    _stripDropZone =
        PlaceDarkFrame(this, {0, -51}, {width + 10, CHIP_SIZE.y + 16}, 0.7f)->GetTextureRectRelativeToContainer();
    _strip = Place<ItemScroller>(this, {0, -56}, _kind, _pen->animalData);
    _strip->SignalDragDownwards.Connect(this, &ItemConfigPanel::HandleDragDownwards);
    Place<FLabel>(this, {0, -38}, KJFonts::SMALL_NARROW, _kind.stripCaption)
        ->SetColor(QVColor::GetColorFromHex(0x6B6688));
}

Vector2 ItemConfigPanel::gridCenter() const {
    // A panel 200 high has its grid centred at -135, midway between -70 and its bottom edge.
    return {0, (GRID_TOP - height) / 2};
}

void ItemConfigPanel::AddSlot(SlotChip* slot, int columns, const StoreItemData* item) {
    // One middle serves rows and columns, since the grid is square. With two columns, index 3
    // lands 15 right of the centre and 13 below it.
    const float middle = static_cast<float>(columns - 1) / 2;
    const float column = static_cast<float>(slot->index % columns) - middle;
    const float row = static_cast<float>(slot->index / columns) - middle;
    slot->SetPosition(gridCenter() + Vector2{column * CHIP_SIZE.x, -row * (CHIP_SIZE.y + ROW_GAP)});
    slot->SetItem(item);
    slot->bg->SignalPress.Connect(this, [this, slot] { HandleSlotPress(slot); });
    AddChild(_slots.emplace_back(slot));
}

void ItemConfigPanel::HandleSlotPress(SlotChip* slot) {
    // Pressing an empty slot clears the source, so moving the finger then lifts nothing.
    _sourceSlot = slot->item() ? slot : nullptr;
    _pressPosition = FingerPosition();
}

void ItemConfigPanel::HandleDragDownwards(ScrollerChip* chip) {
    // Lowers just the number shown. UpdateCounts corrects it when the drag ends, however it ends.
    chip->SetCount(chip->count() - 1);
    Lift(chip->item);
}

void ItemConfigPanel::UpdateDrag() {
    if (!_sourceSlot && !_dragChip)
        return;

    // Taking the finger from a button or the strip does not count as a cancel here: only the system's does.
    FTouchSlot& finger = Finger();
    if (!finger.doesHaveTouch || finger.didJustCancel) {
        CancelDrag();
        return;
    }
    if (_dragChip) {
        _dragChip->SetPosition(FingerPosition());
    } else if ((FingerPosition() - _pressPosition).magnitude() > LIFT_THRESHOLD) {
        finger.Cancel();
        // Lift needs the item, so it comes before the slot is emptied.
        Lift(_sourceSlot->item());
        _sourceSlot->SetItem(nullptr);
    }
    // Comes after the lift, so a finger that crosses the threshold and ends in the same update
    // still drops its item. After a mere tap, Drop just forgets the pressed slot.
    if (finger.didJustEnd)
        Drop();
}

void ItemConfigPanel::Lift(const StoreItemData* item) {
    _dragChip = Place<DragChip>(this, FingerPosition(), _kind, item, _pen->animalData);
}

void ItemConfigPanel::Drop() {
    // Read before PutBack, which removes the chip.
    const StoreItemData* item = _dragChip ? _dragChip->item : nullptr;
    SlotChip* source = PutBack();
    if (!item)
        return;

    const auto target =
        std::ranges::find_if(_slots, [](SlotChip* slot) { return slot->Catches(Finger().touch.position); });
    // An item from the strip that is let go over the strip has no source, so nothing is traded.
    if (_stripDropZone.Contains(FingerPosition())) {
        if (source) {
            TradeWithStock(*source, nullptr);
            FXPlayer::DragHatToStorage();
        }
    } else if (target != _slots.end()) {
        // Letting go over the item's own slot swaps it with itself and changes nothing.
        if (source)
            Swap(*source, **target);
        else
            TradeWithStock(**target, item);
        FXPlayer::DragHatFromStorage();
    }
    _strip->UpdateCounts();
}

SlotChip* ItemConfigPanel::PutBack() {
    // Both are needed: a press without a lift left its slot untouched, and a drag from the strip
    // has no slot to restore.
    if (_sourceSlot && _dragChip)
        _sourceSlot->SetItem(_dragChip->item);
    RemoveChild(std::exchange(_dragChip, nullptr));
    return std::exchange(_sourceSlot, nullptr);
}

void ItemConfigPanel::CancelDrag() {
    PutBack();
    _strip->UpdateCounts();
}

void ItemConfigPanel::TradeWithStock(SlotChip& slot, const StoreItemData* newItem) {
    // Dropping a new hat on a worn one takes one of the new from the stock and returns one of the
    // old. Null stands for no item on either side.
    _kind.ModifyStock(newItem, -1);
    _kind.ModifyStock(slot.item(), 1);
    // The slot still holds the old item here, so SetItem must wait. UpdateVivar comes last, when
    // the record is up to date.
    WriteSlot(slot.index, slot.item(), newItem);
    slot.SetItem(newItem);
    UpdateVivar();
}

void ItemConfigPanel::Swap(SlotChip& source, SlotChip& target) {
    const StoreItemData* moved = source.item();
    const StoreItemData* displaced = target.item();
    source.SetItem(displaced);
    target.SetItem(moved);
    // Without fixed slots the pen's counts are the same after a swap, so there is nothing to
    // write.
    if (!HasFixedSlots())
        return;
    WriteSlot(source.index, moved, displaced);
    WriteSlot(target.index, displaced, moved);
    UpdateVivar();
}

void ItemConfigPanel::UpdateVivar() const {
    // The park or the pen's lot may be absent; then just the record changes.
    const VivarSection* park = VivarSection::instance;
    if (PenLot* lot = park ? park->GetLot<PenLot>(park->GetIndexOfPen(_pen)) : nullptr)
        UpdateLot(*lot);
}

Vector2 ItemConfigPanel::FingerPosition() const {
    return GetLocalTouchPosition(Finger().touch);
}
