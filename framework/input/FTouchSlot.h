#pragma once

#include "framework/core/Object.h"
#include "framework/input/FTouch.h"

/// The place of one finger. What it tells stays readable from the dispatch to the end of the frame.
class FTouchSlot {
public:
    /// Takes the finger from its owner, who hears that it was cancelled and nothing more. Nothing without an owner.
    void Cancel();
    void Clear();

    /// The owner of the finger, or null.
    FCapturedTouchableInterface* touchable() const;

    int index = 0;
    FTouch touch;
    bool doesHaveTouch = false;
    bool isUsedBySingleTouchable = true;
    bool didJustBegin = false;
    bool didJustMove = false;
    bool didJustEnd = false;
    bool didJustCancel = false;
    bool wasArtificiallyCanceled = false;

private:
    friend class FTouchManager;

    void Dispatch(std::span<FCapturedTouchableInterface* const> targets);
    bool OfferTo(FCapturedTouchableInterface* target);
    void TellOwner(TouchPhase phase) const;
    void CleanUp();

    /// Owned, because a target that leaves the stage still hears the end of its finger.
    Ref<Object> _owner;
};
