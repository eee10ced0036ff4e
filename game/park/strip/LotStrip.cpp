/*
 * Keeps only the lots near the view built, along with their footers. `Stream` compares each lot's
 * place with the scroll position, builds or drops it, then fences the visitors into what is live.
 * A rebuild runs from `BeginRebuild` through filling the new list to `EndRebuild`, which matches
 * old lots to new ones so that the view can stay where it was.
 */
#include "game/park/strip/LotStrip.h"

#include "game/core/Config.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/Footer.h"
#include "game/park/lots/Lot.h"

#include <algorithm>

namespace {

/// In lot widths from the middle of the view.
constexpr float LIVE_RANGE = 1.5f;
constexpr float BOUNDLESS = 100000;

} // namespace

void LotStrip::Clear() {
    DropLiveLots();
    _lotDatas.clear();
}

void LotStrip::BeginRebuild() {
    DropLiveLots();
    // The old list has to outlive the rebuild, as `Follow` compares against it. The swap brings in
    // the former list, which is cleared to take the new lots.
    std::swap(_lotDatas, _formerLotDatas);
    _lotDatas.clear();
}

LotStrip::Moved LotStrip::EndRebuild(int formerIndex) {
    const Moved moved = Follow(formerIndex);
    _formerLotDatas.clear();
    return moved;
}

// Searches outward from the old lot, right before left: from 3 it tries 3, 4, 2, 5, 1. The flag is
// true only if the lot itself survived, not a neighbour.
LotStrip::Moved LotStrip::Follow(int formerIndex) const {
    for (int distance = 0; distance < std::ssize(_formerLotDatas); distance++) {
        for (const int former : {formerIndex + distance, formerIndex - distance}) {
            if (const std::optional<int> index = IndexNowOf(former))
                return {*index, distance == 0};
        }
    }
    // With no lots, count() - 1 is -1, and the outer `max` turns it into 0.
    return {std::max(0, std::min(formerIndex, count() - 1)), false};
}

std::optional<int> LotStrip::IndexNowOf(int formerIndex) const {
    if (formerIndex < 0 || formerIndex >= std::ssize(_formerLotDatas))
        return std::nullopt;
    const LotData& former = *_formerLotDatas[formerIndex];
    const auto found = std::ranges::find_if(
        _lotDatas, [&former](const Ref<LotData>& lotData) { return lotData->IsSameLotAs(former); });
    if (found == _lotDatas.end())
        return std::nullopt;
    return static_cast<int>(found - _lotDatas.begin());
}

void LotStrip::Stream(float scrollX) {
    // A new lot places its visitors before it counts as live.
    _park.visitorArea->bounds.x = -BOUNDLESS;
    _park.visitorArea->bounds.width = 2 * BOUNDLESS;

    for (int i = 0; i < count(); i++) {
        LotData* lotData = _lotDatas[i];
        const bool isInRange = std::abs(LotLeft(i) - scrollX) < LIVE_RANGE * Config::LOT_WIDTH;
        if (isInRange && !lotData->lot()) {
            BuildLot(i);
            BuildFooter(i);
        } else if (!isInRange && lotData->lot()) {
            const bool isOnLeft = LotLeft(i) < scrollX;
            // Must come before the lot is dropped. The limit is the lot's edge nearer the view:
            // its right edge when it leaves on the left, its left edge otherwise.
            _park.crowd.RemoveVisitors(LotLeft(isOnLeft ? i + 1 : i), isOnLeft);
            DropLot(lotData);
            DropFooter(lotData);
        }
    }
    FenceInVisitors();
}

// Swaps in a fresh lot and leaves the footer alone. Returns null if the given lot is no longer the
// live one at its index.
Lot* LotStrip::Replace(Lot* lot) {
    LotData* lotData = At(lot->index);
    if (!lotData || lotData->lot() != lot)
        return nullptr;
    DropLot(lotData);
    BuildLot(lot->index);
    return lotData->lot();
}

void LotStrip::BuildLot(int index) {
    LotData* lotData = _lotDatas[index];
    Lot* lot = lotData->CreateLot(index);
    lot->UpdateMode(0);
    lot->SetX(LotLeft(index));
    lotData->_lot = lot;
    _liveLotDatas.emplace_back(lotData);
    _park.worldContainer->AddChildAtBack(lot);
}

void LotStrip::BuildFooter(int index) {
    LotData* lotData = _lotDatas[index];
    lotData->_footer = lotData->CreateFooter();
    // Footers are spaced by `WIDTH`, not by lot width: index 2 sits two of them along.
    lotData->_footer->SetPosition(Config::WIDTH * static_cast<float>(index), Config::FOOTER_Y);
    _park.footerContainer->AddChildAtBack(lotData->_footer);
}

void LotStrip::DropLiveLots() {
    // Ends because `DropLot` erases the entry from the live list.
    while (!_liveLotDatas.empty()) {
        LotData* lotData = _liveLotDatas.back();
        DropLot(lotData);
        DropFooter(lotData);
    }
}

void LotStrip::DropLot(LotData* lotData) {
    // Clears the pointer first, so the record no longer counts as live while its lot is taken
    // down.
    Lot* lot = std::exchange(lotData->_lot, nullptr);
    std::erase(_liveLotDatas, lotData);
    lot->RemoveFromContainer();
    lot->Destroy();
}

void LotStrip::DropFooter(LotData* lotData) {
    std::exchange(lotData->_footer, nullptr)->RemoveFromContainer();
}

void LotStrip::FenceInVisitors() {
    // Starting from reversed extremes lets the first lot set both edges. Three adjoining lots from
    // x = 0 give a left of 0 and a width of three lots.
    float left = BOUNDLESS;
    float right = -BOUNDLESS;
    for (const LotData* lotData : _liveLotDatas) {
        left = std::min(left, lotData->lot()->x());
        right = std::max(right, lotData->lot()->x() + Config::LOT_WIDTH);
    }
    _park.visitorArea->bounds.x = left;
    _park.visitorArea->bounds.width = right - left;
}
