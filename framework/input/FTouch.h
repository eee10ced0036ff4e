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

/// Sees all touches of every frame that has any, and owns none.
class FMultiTouchableInterface {
public:
    static constexpr const char* NOT_IMPLEMENTED =
        "Trying to enable multi touch on a node that doesn't implement FMultiTouchableInterface";

    virtual ~FMultiTouchableInterface() = default;

    virtual void HandleMultiTouch(std::span<const FTouch> touches) = 0;
};
