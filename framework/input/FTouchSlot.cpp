/*
 * Follows one finger from Began to its end. Dispatch offers a new finger to the targets until one
 * takes it, and later phases go to that owner alone. Cancel breaks this off early while the finger
 * stays down, and CleanUp drops what is over once the frame's flags have been read.
 */
#include "framework/input/FTouchSlot.h"

#include "framework/scene/FNode.h"

// The cast goes from the interface to the node that also implements it. Anything that is not a
// node gets 0.
int FCapturedTouchableInterface::touchPriority() const {
    const auto* node = dynamic_cast<const FNode*>(this);
    return node ? node->depth() : 0;
}

int FWheelableInterface::wheelPriority() const {
    const auto* node = dynamic_cast<const FNode*>(this);
    return node ? node->depth() : 0;
}

FCapturedTouchableInterface* FTouchSlot::touchable() const {
    return dynamic_cast<FCapturedTouchableInterface*>(_owner.get());
}

// The flag goes up before the owner is told, so a handler that calls Cancel again does not start a
// second round. Without an owner nothing happens.
void FTouchSlot::Cancel() {
    if (_owner && !std::exchange(wasArtificiallyCanceled, true))
        TellOwner(TouchPhase::Canceled);
}

void FTouchSlot::Clear() {
    _owner = nullptr;
    doesHaveTouch = wasArtificiallyCanceled = false;
    didJustBegin = didJustMove = didJustEnd = didJustCancel = false;
}

void FTouchSlot::Dispatch(std::span<FCapturedTouchableInterface* const> targets) {
    didJustBegin = touch.phase == TouchPhase::Began;
    didJustMove = touch.phase == TouchPhase::Moved;
    didJustEnd = touch.phase == TouchPhase::Ended;
    didJustCancel = touch.phase == TouchPhase::Canceled;

    if (didJustBegin) {
        // A new finger must not inherit the cancelled state, which would silence its later phases.
        wasArtificiallyCanceled = false;
        // OfferTo calls the handlers, so the search has to stop at the first taker: those behind
        // it never hear of the finger.
        const auto taker = std::ranges::find_if(targets, [this](auto* target) { return OfferTo(target); });
        // The slot holds its owner as an Object, so a taker that is none would get no further
        // phases.
        _owner = taker == targets.end() ? nullptr : dynamic_cast<Object*>(*taker);
    } else if (_owner && !wasArtificiallyCanceled) {
        TellOwner(touch.phase);
    }
}

// Only slot 0 offers single touch, so in slot 3 a target that is both is asked as a smart one
// alone. In slot 0 it is asked as single first, and as smart if it declines.
bool FTouchSlot::OfferTo(FCapturedTouchableInterface* target) {
    auto* single = index == 0 ? dynamic_cast<FSingleTouchableInterface*>(target) : nullptr;
    if (single && single->HandleSingleTouchBegan(touch)) {
        isUsedBySingleTouchable = true;
        return true;
    }
    auto* smart = dynamic_cast<FSmartTouchableInterface*>(target);
    if (smart && smart->HandleSmartTouchBegan(index, touch)) {
        isUsedBySingleTouchable = false;
        return true;
    }
    return false;
}

// Uses the interface through which the finger was taken, as an owner may implement both. Began is
// not handled here, since OfferTo has already delivered it.
void FTouchSlot::TellOwner(TouchPhase phase) const {
    auto* single = isUsedBySingleTouchable ? dynamic_cast<FSingleTouchableInterface*>(_owner.get()) : nullptr;
    auto* smart = dynamic_cast<FSmartTouchableInterface*>(_owner.get());
    if (phase == TouchPhase::Moved)
        single ? single->HandleSingleTouchMoved(touch) : smart->HandleSmartTouchMoved(index, touch);
    else if (phase == TouchPhase::Ended)
        single ? single->HandleSingleTouchEnded(touch) : smart->HandleSmartTouchEnded(index, touch);
    else if (phase == TouchPhase::Canceled)
        single ? single->HandleSingleTouchCanceled(touch) : smart->HandleSmartTouchCanceled(index, touch);
}

void FTouchSlot::CleanUp() {
    if (didJustEnd || didJustCancel)
        Clear();
    // The finger may still be down, so the slot stays taken and keeps the cancelled mark. Only the
    // owner is let go.
    if (wasArtificiallyCanceled)
        _owner = nullptr;
    didJustBegin = didJustMove = false;
}
