/*
 * Collects the frame's touches, seats each in a slot and lets the slots deal with the targets.
 * Update runs the steps in a fixed order: read, seat, sort if a depth change asked for it, offer
 * the wheel, then dispatch. A finger keeps its slot from frame to frame, and with it its index and
 * owner. CleanUpEndedAndCanceledTouches belongs after Update, since it goes by the flags that
 * dispatching sets.
 */
#include "framework/input/FTouchManager.h"

#include "framework/core/Vexlo.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"

#include <fmt/format.h>

namespace {

// The type is deduced from the list alone, so a pointer to a derived interface converts to the
// list's base.
template <typename Target>
void AddOnce(std::vector<Target*>& targets, std::type_identity_t<Target>* target) {
    if (std::ranges::find(targets, target) == targets.end())
        targets.push_back(target);
}

template <typename Target>
void LogTargets(std::string_view title, const std::vector<Target*>& targets) {
    std::vector<std::string_view> names;
    for (const Target* target : targets)
        names.emplace_back(typeid(*target).name());
    platform::Log("{}({}): {}", title, targets.size(), fmt::join(names, ", "));
}

} // namespace

// The two switches are static, so making a manager resets them. Change them only after that.
FTouchManager::FTouchManager() {
    shouldMouseEmulateTouch = false;
    isEnabled = true;
    for (int i = 0; i < SLOT_COUNT; i++)
        _touchSlots[i].index = i;
}

void FTouchManager::Update() {
    if (!isEnabled)
        return;
    ReadTouches();
    AssignSlots();
    // Sorted before the wheel and the touches, as both go through this list in order.
    if (_needsPrioritySort)
        UpdatePrioritySorting();
    // Comes before the early return, because the wheel can turn in a frame without touches.
    DispatchWheel();
    if (_touches.empty())
        return;

    // The handlers may add and remove targets. One that is removed stays alive to the end of the frame.
    const auto capturedTouchables = _capturedTouchables;
    const auto multiTouchables = _multiTouchables;
    // The slots work from the copy, so a target removed by an earlier handler can still be offered
    // a finger in this frame.
    for (FTouchSlot& slot : _touchSlots) {
        if (slot.doesHaveTouch)
            slot.Dispatch(capturedTouchables);
    }
    for (FMultiTouchableInterface* target : multiTouchables)
        target->HandleMultiTouch(_touches);
}

void FTouchManager::ReadTouches() {
    _touches.clear();
    if (shouldMouseEmulateTouch)
        ReadPointer();
    // With the pointer listed as finger 0, the platform's ids move up by one: its finger 0 becomes
    // 1.
    const int fingerIdOffset = static_cast<int>(_touches.size());
    for (const platform::Touch& touch : platform::Input::Get().touches) {
        // A delta is a distance and not a place, so it is only scaled, while the position is
        // converted against the screen.
        _touches.push_back({.fingerId = touch.fingerId + fingerIdOffset,
                            .position = Vexlo::screen->PixelsToPoints({touch.x, touch.y}),
                            .deltaPosition = Vector2{touch.deltaX, touch.deltaY} * Vexlo::displayScaleInverse,
                            .deltaTime = touch.deltaTime,
                            .tapCount = touch.tapCount,
                            .phase = touch.phase});
    }
}

void FTouchManager::ReadPointer() {
    const auto& pointer = platform::Input::Get().pointer;
    // A pointer that merely hovers is no finger.
    if (!pointer.wentDown && !pointer.wentUp && !pointer.isHeld)
        return;
    const Vector2 position = Vexlo::screen->PixelsToPoints({pointer.x, pointer.y});
    // Hovering does not update the stored position, so at a press it may be far out of date. That
    // is why the delta is zero then.
    const Vector2 previous = std::exchange(_previousMousePosition, position);
    // A pointer held still counts as Moved too, with a delta of zero.
    const TouchPhase laterPhase = pointer.wentUp ? TouchPhase::Ended : TouchPhase::Moved;
    _touches.push_back({.position = position,
                        .deltaPosition = pointer.wentDown ? Vector2{} : position - previous,
                        .deltaTime = platform::FrameClock::Get().deltaTime(),
                        .tapCount = 1,
                        .phase = pointer.wentDown ? TouchPhase::Began : laterPhase});
}

// Works in two passes. Slots in use look for their finger by id first, and only then do free slots
// take what is left; the other way round, a free slot could take a finger that another slot is
// following. If fingers 5 and 7 sit in slots 0 and 1 and 5 goes, 7 stays in slot 1 and a new
// finger gets slot 0.
void FTouchManager::AssignSlots() {
    const auto seat = [this](FTouchSlot& slot, std::vector<FTouch>::iterator touch) {
        if (touch == _touches.end()) {
            // The finger is gone from the list, so the slot is freed without a word to its owner.
            slot.Clear();
            return;
        }
        // Set before the copy is made, so the slot's own touch points back to it as well. It also
        // marks the touch as seated for the second pass.
        touch->slot = &slot;
        slot.touch = *touch;
        slot.doesHaveTouch = true;
    };
    for (FTouchSlot& slot : _touchSlots) {
        if (slot.doesHaveTouch)
            seat(slot, std::ranges::find(_touches, slot.touch.fingerId, &FTouch::fingerId));
    }
    // Visits slots freed just above too. Touches beyond the last slot stay without one: only
    // multi-touch targets see them.
    for (FTouchSlot& slot : _touchSlots) {
        if (!slot.doesHaveTouch)
            seat(slot, std::ranges::find(_touches, nullptr, &FTouch::slot));
    }
}

void FTouchManager::DispatchWheel() {
    const platform::Input& input = platform::Input::Get();
    const Vector2 notches{input.wheel.x, input.wheel.y};
    // Relies on AssignSlots having run, so that the slots show this frame's fingers.
    if (notches == Vector2{} || std::ranges::any_of(_touchSlots, &FTouchSlot::doesHaveTouch))
        return;
    FWheel wheel{.position = Vexlo::screen->PixelsToPoints({input.pointer.x, input.pointer.y}), .notches = notches};
    wheel.touchable = TouchableAt(wheel.position);
    // Taken in order now, as a depth may have changed since a target was added.
    auto wheelables = _wheelables;
    // Sorts a copy, so a handler may add or remove wheel targets during the loop. Equal priorities
    // keep the order in which they were added.
    std::ranges::stable_sort(wheelables, std::greater(), &FWheelableInterface::wheelPriority);
    for (FWheelableInterface* target : wheelables) {
        if (target->HandleWheel(wheel))
            return;
    }
}

// Returns the first target in list order that says yes, which matches the order in which a new
// finger is offered.
FCapturedTouchableInterface* FTouchManager::TouchableAt(Vector2 position) const {
    const auto found = std::ranges::find_if(_capturedTouchables, [&](const FCapturedTouchableInterface* target) {
        return target->IsTouchableAt(position);
    });
    return found == _capturedTouchables.end() ? nullptr : *found;
}

// Until this runs, other code can still read from a slot that its finger has just ended or was
// cancelled.
void FTouchManager::CleanUpEndedAndCanceledTouches() {
    for (FTouchSlot& slot : _touchSlots)
        slot.CleanUp();
}

// A finger that is still down gets a slot again at the next Update but has no owner, so no
// captured target hears of it until a new Began.
void FTouchManager::ReleaseAllSlots() {
    for (FTouchSlot& slot : _touchSlots)
        slot.Clear();
}

// Single and smart targets share one list. Both interfaces inherit their base virtually, so a
// target that is both has one base pointer and is listed once.
void FTouchManager::AddSingleTouchTarget(FSingleTouchableInterface* target) {
    AddOnce(_capturedTouchables, target);
}

void FTouchManager::AddSmartTouchTarget(FSmartTouchableInterface* target) {
    AddOnce(_capturedTouchables, target);
}

void FTouchManager::AddMultiTouchTarget(FMultiTouchableInterface* target) {
    AddOnce(_multiTouchables, target);
}

void FTouchManager::AddWheelTarget(FWheelableInterface* target) {
    AddOnce(_wheelables, target);
}

void FTouchManager::RemoveWheelTarget(FWheelableInterface* target) {
    std::erase(_wheelables, target);
}

// Takes the target off the shared list, and so ends its smart touches as well if it is both. A
// finger it already owns stays with it.
void FTouchManager::RemoveSingleTouchTarget(FSingleTouchableInterface* target) {
    std::erase(_capturedTouchables, target);
}

void FTouchManager::RemoveSmartTouchTarget(FSmartTouchableInterface* target) {
    std::erase(_capturedTouchables, target);
}

void FTouchManager::RemoveMultiTouchTarget(FMultiTouchableInterface* target) {
    std::erase(_multiTouchables, target);
}

void FTouchManager::UpdatePrioritySorting() {
    _needsPrioritySort = false;
    // Highest first, with ties left in their old order: priorities 2, 7, 2 become 7, 2, 2.
    std::ranges::stable_sort(_capturedTouchables, std::greater(), &FCapturedTouchableInterface::touchPriority);
}

void FTouchManager::LogAllListeners() const {
    LogTargets("MultiTouchables", _multiTouchables);
    LogTargets("CapturedTouchables", _capturedTouchables);
}
