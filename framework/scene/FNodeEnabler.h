/*
 * Ties a node's subscriptions to the time it spends on a stage. The base class turns a wanted
 * state into calls of Attach and Detach, and the derived kinds decide what these do: connect a
 * callback to a signal, register the node with the touch manager, or just call back. Making an
 * enabler subscribes nothing; the node does that later through SetIsAttached. The signal's owner
 * and the touch manager are looked up at each attaching and detaching, not at construction, so
 * they must exist at those moments.
 */
#pragma once

#include "framework/core/Vexlo.h"
#include "framework/core/VexloException.h"
#include "framework/input/FTouchManager.h"
#include "framework/scene/FNode.h"

/// A subscription of a node that is attached exactly while the node is on a stage.
class FNodeEnabler : public Object {
public:
    void SetIsAttached(bool isAttached) {
        // The new state is stored before the call, so a callback that comes back here sees it. If
        // attaching makes the node leave its stage, the inner call finds true, stores false and
        // detaches. Repeats do nothing: true, true, false gives one Attach and one Detach.
        if (std::exchange(_isAttached, isAttached) != isAttached)
            isAttached ? Attach() : Detach();
    }

protected:
    virtual void Attach() {}
    virtual void Detach() {}

private:
    // Starts false, so that adding an enabler to a node off the stage does not detach what was
    // never attached.
    bool _isAttached = false;
};

/// Subscribes a callback to the signal `member` of whatever `source` points at.
template <auto& source, auto member>
class FNodeEnablerForSignal final : public FNodeEnabler {
public:
    using Slot = typename std::remove_reference_t<decltype(source->*member)>::Slot;

    // The callback's type is taken from the signal itself, so a callback with the wrong arguments
    // fails to compile.
    explicit FNodeEnablerForSignal(Slot callback) : _callback(std::move(callback)) {}

    void Attach() override { (source->*member).Connect(_callback); }
    // Disconnect has nothing but the callback to find the connection by, so the stored one must
    // stay unchanged between the two calls.
    void Detach() override { (source->*member).Disconnect(_callback); }

private:
    Slot _callback;
};

using FNodeEnablerForPreUpdate = FNodeEnablerForSignal<Vexlo::instance, &Vexlo::SignalPreUpdate>;
using FNodeEnablerForUpdate = FNodeEnablerForSignal<Vexlo::instance, &Vexlo::SignalUpdate>;
using FNodeEnablerForAfterUpdate = FNodeEnablerForSignal<Vexlo::instance, &Vexlo::SignalAfterUpdate>;
using FNodeEnablerForLateUpdate = FNodeEnablerForSignal<Vexlo::instance, &Vexlo::SignalLateUpdate>;
using FNodeEnablerForAfterDraw = FNodeEnablerForSignal<Vexlo::instance, &Vexlo::SignalAfterDraw>;
using FNodeEnablerForFixedUpdate = FNodeEnablerForSignal<Vexlo::instance, &Vexlo::SignalFixedUpdate>;
using FNodeEnablerForResize = FNodeEnablerForSignal<Vexlo::screen, &FScreen::SignalResize>;
using FNodeEnablerForOrientationChange = FNodeEnablerForSignal<Vexlo::screen, &FScreen::SignalOrientationChange>;

/// Registers a node with the touch manager as an `Interface`.
template <typename Interface, auto add, auto remove>
class FNodeEnablerForTouch final : public FNodeEnabler {
public:
    // The cast goes sideways from the node to an interface that FNode itself need not know. It
    // gives null for a null node as well as for one without the interface. Inside a constructor it
    // sees the object only as the class now being built, so a base class cannot enable touch on
    // behalf of an interface that a derived class adds.
    explicit FNodeEnablerForTouch(FNode* node) : _touchable(dynamic_cast<Interface*>(node)) {
        if (!_touchable)
            throw VexloException(Interface::NOT_IMPLEMENTED);
    }

    // The two member pointers must be a matching pair, or a node would be added to one list and
    // removed from another.
    void Attach() override { (Vexlo::touchManager->*add)(_touchable); }
    void Detach() override { (Vexlo::touchManager->*remove)(_touchable); }

private:
    Interface* _touchable;
};

using FNodeEnablerForSingleTouch = FNodeEnablerForTouch<FSingleTouchableInterface, &FTouchManager::AddSingleTouchTarget,
                                                        &FTouchManager::RemoveSingleTouchTarget>;
using FNodeEnablerForMultiTouch = FNodeEnablerForTouch<FMultiTouchableInterface, &FTouchManager::AddMultiTouchTarget,
                                                       &FTouchManager::RemoveMultiTouchTarget>;
using FNodeEnablerForSmartTouch = FNodeEnablerForTouch<FSmartTouchableInterface, &FTouchManager::AddSmartTouchTarget,
                                                       &FTouchManager::RemoveSmartTouchTarget>;
using FNodeEnablerForWheel =
    FNodeEnablerForTouch<FWheelableInterface, &FTouchManager::AddWheelTarget, &FTouchManager::RemoveWheelTarget>;

/// Tells a callback whenever the node comes on a stage or leaves it.
class FNodeEnablerForAddedOrRemoved final : public FNodeEnabler {
public:
    using Delegate = Callback<void(bool wasAdded)>;

    explicit FNodeEnablerForAddedOrRemoved(Delegate callback) : _callback(std::move(callback)) {}

    // Runs the callback directly, so it is called inside whatever added the node or the listener.
    void Attach() override { _callback(true); }
    void Detach() override { _callback(false); }

private:
    Delegate _callback;
};
