#pragma once

#include "framework/core/Object.h"

class FContainer;
class FNode;
class FCapturedTouchableInterface;
class FTouchSlot;
class PenData;

/// As much of the park section as its entities know. The section derives from it and puts the nodes in its tree.
class ParkView {
public:
    /// Null while the park is not shown.
    static inline ParkView* current = nullptr;

    ParkView(const ParkView&) = delete;
    ParkView& operator=(const ParkView&) = delete;

    virtual void GoToPen(PenData* pen) = 0;

    /// Whether the slot holds a finger that nothing in front of the park has taken.
    bool IsTouchedBy(const FTouchSlot& slot) const;
    /// Whether a finger that this touchable, or none, took would be the park's.
    bool IsParkTouchable(const FCapturedTouchableInterface* touchable) const;

    const Ref<FContainer> worldContainer;
    // These two move with the world.
    const Ref<FContainer> groovaWorldContainer;
    const Ref<FContainer> bubbleContainer;
    /// Lies in front of everything that belongs to the park.
    const Ref<FNode> touchTop;

protected:
    /// Makes the nodes, and becomes `current`.
    ParkView();
    virtual ~ParkView() { Retire(); }

    /// Stops being `current`.
    void Retire();
};
