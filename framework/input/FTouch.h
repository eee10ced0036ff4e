#pragma once

#include "framework/math/Vector2.h"
#include "platform/Input.h"

#include <span>

class FTouchSlot;

using TouchPhase = platform::TouchPhase;

/// One finger in one frame, in points around the screen's origin.
struct FTouch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
    FTouchSlot* slot = nullptr;
};

/// Something that can own a finger. It must also be an `Object`.
class FCapturedTouchableInterface {
public:
    virtual ~FCapturedTouchableInterface() = default;

    /// A new finger is offered to higher priorities first. For a node it is its depth, unless it says otherwise.
    virtual int touchPriority() const;
    /// Whether a finger that came down there would be taken, asked with no effect: it tells what lies under the
    /// pointer when the mouse wheel turns. One that does not say is not there for the wheel.
    virtual bool IsTouchableAt(Vector2) const { return false; }
};

/// Is offered the first finger down, and hears the rest of it when it takes it.
class FSingleTouchableInterface : public virtual FCapturedTouchableInterface {
public:
    static constexpr const char* NOT_IMPLEMENTED =
        "Trying to enable single touch on a node that doesn't implement FSingleTouchableInterface";

    /// True takes the finger.
    virtual bool HandleSingleTouchBegan(const FTouch& touch) = 0;
    virtual void HandleSingleTouchMoved(const FTouch&) {}
    virtual void HandleSingleTouchEnded(const FTouch&) {}
    virtual void HandleSingleTouchCanceled(const FTouch&) {}
};

/// Is offered every finger, and hears the rest of those it takes.
class FSmartTouchableInterface : public virtual FCapturedTouchableInterface {
public:
    static constexpr const char* NOT_IMPLEMENTED =
        "Trying to enable smart touch on a node that doesn't implement FSmartTouchableInterface";

    /// True takes the finger.
    virtual bool HandleSmartTouchBegan(int touchIndex, const FTouch& touch) = 0;
    virtual void HandleSmartTouchMoved(int, const FTouch&) {}
    virtual void HandleSmartTouchEnded(int, const FTouch&) {}
    virtual void HandleSmartTouchCanceled(int, const FTouch&) {}
};

/// One frame's turn of the mouse wheel, over the pointer. It is no touch: nothing is pressed or tapped by it.
struct FWheel {
    /// In points around the screen's origin.
    Vector2 position;
    /// Notches, x to the right and y away from the player.
    Vector2 notches;
    /// What a finger that came down at `position` would be offered first and take, or null.
    FCapturedTouchableInterface* touchable = nullptr;
};

/// Something that scrolls with the mouse wheel. A turn is offered to higher priorities first, and the first that
/// takes it is the only one to hear of it; so a scroller inside another is asked before the one that holds it.
class FWheelableInterface {
public:
    static constexpr const char* NOT_IMPLEMENTED =
        "Trying to enable the wheel on a node that doesn't implement FWheelableInterface";

    virtual ~FWheelableInterface() = default;

    /// For a node it is its depth, unless it says otherwise.
    virtual int wheelPriority() const;
    /// True takes the turn. A scroller takes it where a drag would move it.
    virtual bool HandleWheel(const FWheel& wheel) = 0;
};

/// Sees all touches of every frame that has any, and owns none.
class FMultiTouchableInterface {
public:
    static constexpr const char* NOT_IMPLEMENTED =
        "Trying to enable multi touch on a node that doesn't implement FMultiTouchableInterface";

    virtual ~FMultiTouchableInterface() = default;

    virtual void HandleMultiTouch(std::span<const FTouch> touches) = 0;
};
