/*
 * Moves the view along a strip of lots, keeping the lot it heads for apart from the point it has
 * reached. Each frame, a press that travels far enough becomes a drag, the drag moves the
 * scroller, and letting go starts a tween to a lot. Slides, jumps and wheel turns first stop
 * whatever is moving, then set the active lot and make for it. The last lot's index has to be set
 * beforehand, because snapping clamps to it.
 */
#include "game/park/strip/StripScroller.h"

#include "framework/core/Vexlo.h"
#include "framework/input/FTouchManager.h"
#include "framework/tween/Tweens.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/park/entities/ParkView.h"
#include "game/park/lots/LotData.h"
#include "platform/FrameClock.h"

using namespace Config;

namespace {

/// A finger that travels no further is a tap.
constexpr float DRAG_THRESHOLD = 3;
/// Points a second, over the whole drag.
constexpr float FLICK_SPEED = 100;
constexpr float SNAP_DURATION = 0.25f;

/// Beyond half a second, distance adds next to nothing.
float SlideDuration(int numLots) {
    // One lot takes 0.3 s and five take 0.5 s. Ten would take 0.75 s, but the excess of 0.25 s
    // shrinks to less than 0.004 s.
    const float duration = 0.25f + 0.05f * static_cast<float>(numLots);
    return duration > 0.5f ? 0.5f + (duration - 0.5f) * 0.015f : duration;
}

} // namespace

void StripScroller::SetLastLotIndex(int lastLotIndex) {
    _lastLotIndex = lastLotIndex;
    _scroller.SetBounds(0, LotLeft(lastLotIndex));
}

void StripScroller::Update() {
    // The finger goes first, so that what it did this frame is part of this frame's step.
    FollowFinger(*Vexlo::touchManager->GetTouchSlot(0));
    Step();
}

void StripScroller::JumpTo(int lotIndex) {
    Stop();
    _activeLotIndex = lotIndex;
    SetScrollX(LotLeft(lotIndex));
}

void StripScroller::SlideTo(int lotIndex) {
    Stop();
    // The active lot changes at once, while `scrollX` catches up through the tween. The exchange
    // yields the lot left behind, so going from 2 to 5 counts three lots.
    const int numLots = std::abs(std::exchange(_activeLotIndex, lotIndex) - lotIndex);
    FXPlayer::SlideVivar(numLots);
    Tweens::To(this, SlideDuration(numLots))
        .floatProp(&StripScroller::scrollX, &StripScroller::SetScrollX, LotLeft(lotIndex))
        .expoInOut();
}

void StripScroller::FollowLot(int lotIndex) {
    const int numLots = lotIndex - _activeLotIndex;
    if (numLots == 0)
        return;
    if (!_scroller.isDragging()) {
        JumpTo(lotIndex);
        return;
    }
    // If two lots come in before lot 3, it becomes lot 5, and both the scroller and the drag's
    // start move on by two lots. The travel that `Flick` measures and the comparison in
    // `SnapToLot` are therefore unaffected.
    _activeLotIndex = lotIndex;
    _scroller.Shift(LotLeft(numLots));
    _dragStart.scrollX += LotLeft(numLots);
    _dragStart.lotIndex += numLots;
    SignalScroll();
}

void StripScroller::Stop() {
    Tweens::Kill(this);
    _scroller.SetSpeed(0);
}

bool StripScroller::Turn(const FWheel& wheel) {
    if (!_park.IsParkTouchable(wheel.touchable) || !PressAt(wheel.position))
        return false;
    _wheelNotches += wheel.notches.x - wheel.notches.y;
    const float lots = std::trunc(_wheelNotches);
    // Two turns of 0.6 make 1.2: one lot now, and 0.2 kept for later. Truncating towards zero
    // treats both directions alike.
    _wheelNotches -= lots;
    if (lots != 0) {
        Stop();
        SnapTo(_activeLotIndex + static_cast<int>(lots));
    }
    return true;
}

int StripScroller::nearestLotIndex() const {
    return std::clamp(static_cast<int>(std::nearbyint(scrollX() / LOT_WIDTH)), 0, _lastLotIndex);
}

void StripScroller::FollowFinger(FTouchSlot& slot) {
    const Vector2 finger = slot.touch.position;
    if (slot.didJustBegin) {
        // An empty press makes the rest of this touch pass without effect.
        _press = _park.IsTouchedBy(slot) ? PressAt(finger) : std::nullopt;
        return;
    }
    if (!_press)
        return;

    // The ratio was fixed when the finger came down, so a drag that strays from the footers onto
    // the lots does not jump.
    const float fingerX = finger.x * _press->ratio;
    if (slot.didJustMove && _scroller.isDragging()) {
        _scroller.UpdateDrag(fingerX);
    } else if (slot.didJustMove && (finger - _press->position).magnitude() > DRAG_THRESHOLD) {
        slot.Cancel();
        BeginDrag(fingerX);
    } else if (slot.didJustEnd && _scroller.isDragging()) {
        _scroller.EndDrag(fingerX);
        SnapToLot();
    } else if (slot.didJustCancel) {
        _scroller.CancelDrag();
    }
    if (slot.didJustEnd || slot.didJustCancel)
        _press.reset();
}

std::optional<StripScroller::Press> StripScroller::PressAt(Vector2 position) {
    const Rect footers{-HALF_WIDTH, NAVBAR_HEIGHT - HALF_HEIGHT, WIDTH, FOOTER_HEIGHT};
    const Rect lots{-HALF_WIDTH, footers.yMax(), WIDTH, VIVAR_HEIGHT};
    if (lots.Contains(position))
        return Press{position, 1};
    if (footers.Contains(position))
        return Press{position, LOT_WIDTH / WIDTH};
    return std::nullopt;
}

void StripScroller::BeginDrag(float fingerX) {
    Stop();
    _scroller.BeginDrag(fingerX);
    _dragStart = {scrollX(), platform::FrameClock::Get().time(), nearestLotIndex()};
}

void StripScroller::Step() {
    const float before = scrollX();
    if (_scroller.Update() || scrollX() != before)
        SignalScroll();
}

void StripScroller::SnapToLot() {
    // The step comes first, so that the nearest lot is judged by where the drag ended. Then the
    // scroller's leftover speed has to go, or it would work against the tween.
    Step();
    Stop();
    const int nearest = nearestLotIndex();
    // A drag that has already reached another lot gets no further one for its speed.
    SnapTo(nearest == _dragStart.lotIndex ? nearest + Flick() : nearest);
}

void StripScroller::SnapTo(int lotIndex) {
    _activeLotIndex = std::clamp(lotIndex, 0, _lastLotIndex);
    Tweens::To(this, SNAP_DURATION)
        .floatProp(&StripScroller::scrollX, &StripScroller::SetScrollX, LotLeft(_activeLotIndex))
        .expoOut();
}

int StripScroller::Flick() const {
    const float travel = scrollX() - _dragStart.scrollX;
    const float seconds = platform::FrameClock::Get().time() - _dragStart.time;
    // In 0.2 s the limit is 20 points, so a travel of 30 counts as a flick and one of 15 does not.
    if (std::abs(travel) <= FLICK_SPEED * seconds)
        return 0;
    return travel > 0 ? 1 : -1;
}

void StripScroller::SetScrollX(float scrollX) {
    _scroller.SetPos(scrollX);
    SignalScroll();
}
