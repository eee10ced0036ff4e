#pragma once

#include "framework/core/Callback.h"
#include "framework/input/FTouch.h"
#include "framework/math/Vector2.h"
#include "framework/qv/QVScroller.h"

#include <optional>

class FTouchSlot;
class ParkView;

/// Where the view is along the park's strip. It follows a finger, slides when told to, and comes to rest on a lot.
class StripScroller final : public Object {
public:
    explicit StripScroller(const ParkView& park) : _park(park) {}

    void SetLastLotIndex(int lastLotIndex);
    /// Reads the first finger, without claiming it, and takes one frame's step.
    void Update();

    void JumpTo(int lotIndex);
    void SlideTo(int lotIndex);
    /// The lot in view has this index now, because lots before it came or went. The view goes along at once: a drag
    /// goes on under the finger, and a slide ends on its lot.
    void FollowLot(int lotIndex);
    /// Ends a slide where it is.
    void Stop();
    /// Takes a turn of the mouse wheel where a finger would drag the strip: a lot a notch, down and right going on
    /// along it, to come to rest there as after a drag. Fractions of a notch add up.
    bool Turn(const FWheel& wheel);

    /// The view is on lot i at i * LOT_WIDTH.
    float scrollX() const { return _scroller.GetPos(); }
    int activeLotIndex() const { return _activeLotIndex; }
    int nearestLotIndex() const;

    /// Called whenever `scrollX` may have changed.
    Callback<> SignalScroll;

private:
    /// A finger that came down on the park.
    struct Press {
        Vector2 position;
        /// Points of scrolling for each point that the finger travels.
        float ratio;
    };
    struct DragStart {
        float scrollX = 0;
        float time = 0;
        int lotIndex = 0;
    };

    void FollowFinger(FTouchSlot& slot);
    static std::optional<Press> PressAt(Vector2 position);
    void BeginDrag(float fingerX);
    void Step();
    void SnapToLot();
    void SnapTo(int lotIndex);
    /// The lots that the drag's speed adds: -1, 0 or 1.
    int Flick() const;
    void SetScrollX(float scrollX);

    const ParkView& _park;
    QVScroller _scroller{0, 0};
    std::optional<Press> _press;
    DragStart _dragStart;
    int _activeLotIndex = 0;
    int _lastLotIndex = 0;
    /// What the wheel turned short of a whole notch.
    float _wheelNotches = 0;
};
