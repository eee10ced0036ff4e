/*
 * Fills a strip with one chip for each buyable item and tells a downward pull from a scroll. A
 * touch's starting height is recorded first, and later moves are measured against it. A pull on a
 * chip in stock raises the signal and cancels the touch; other moves go to the base scroller.
 */
#include "game/collectibles/dressing/ItemScroller.h"

#include "framework/input/FTouchSlot.h"
#include "game/collectibles/dressing/ItemKind.h"
#include "game/core/Config.h"

namespace {

constexpr float PULL_THRESHOLD = 4;
constexpr PlotStyle STYLE{
    .pitch = CHIP_SIZE.x, .halfWidth = CHIP_SIZE.x / 2, .rowHeight = CHIP_SIZE.y + 2, .shouldHighlight = false};

std::vector<Ref<Plot>> MakeChips(const ItemKind& kind, const AnimalData* animal) {
    std::vector<Ref<Plot>> chips;
    for (const StoreItemData* item : kind.GetBuyable())
        chips.emplace_back(Make<ScrollerChip>(kind, item, animal, static_cast<int>(chips.size())));
    return chips;
}

} // namespace

ItemScroller::ItemScroller(const ItemKind& kind, const AnimalData* animal)
    : PlotScroller(Config::WIDTH, MakeChips(kind, animal), STYLE), _kind(kind) {}

void ItemScroller::UpdateCounts() {
    for (Plot* plot : plots()) {
        auto* chip = static_cast<ScrollerChip*>(plot);
        chip->SetCount(_kind.GetStock(chip->item));
    }
}

bool ItemScroller::HandleSingleTouchBegan(const FTouch& touch) {
    _touchStartY = GetLocalTouchPosition(touch).y;
    return PlotScroller::HandleSingleTouchBegan(touch);
}

void ItemScroller::HandleSingleTouchMoved(const FTouch& touch) {
    auto* chip = static_cast<ScrollerChip*>(pressedPlot());
    // Local y grows upwards: a touch that began at 20 and is now at 15.5 has come down 4.5 points,
    // enough for a pull, while exactly 4 is not.
    if (chip && chip->count() > 0 && _touchStartY - GetLocalTouchPosition(touch).y > PULL_THRESHOLD) {
        SignalDragDownwards.Raise(chip);
        touch.slot->Cancel();
    } else {
        PlotScroller::HandleSingleTouchMoved(touch);
    }
}
