/*
 * Publishes the park on show and decides which fingers belong to it.
 */
#include "game/park/entities/ParkView.h"

#include "framework/input/FTouchSlot.h"
#include "framework/scene/FContainer.h"

ParkView::ParkView()
    : worldContainer(Make<FContainer>()),
      groovaWorldContainer(Make<FContainer>()),
      bubbleContainer(Make<FContainer>()),
      touchTop(Make<FNode>()) {
    current = this;
}

void ParkView::Retire() {
    // A newer view may already have taken `current`, and must not be cleared by an older one that
    // retires late.
    if (current == this)
        current = nullptr;
}

bool ParkView::IsTouchedBy(const FTouchSlot& slot) const {
    return slot.doesHaveTouch && IsParkTouchable(slot.touchable());
}

bool ParkView::IsParkTouchable(const FCapturedTouchableInterface* touchable) const {
    return !touchable || touchable->touchPriority() < touchTop->depth();
}
