#pragma once

#include "framework/input/FTouchSlot.h"

#include <array>
#include <vector>

/// Hands each finger to at most one target, the frontmost that wants it.
class FTouchManager {
public:
    static constexpr int SLOT_COUNT = 12;

    /// Adds the pointer as finger 0, for a platform that does not list it as a touch itself.
    static inline bool shouldMouseEmulateTouch = false;
    static inline bool isEnabled = true;

    FTouchManager();

    void Update();
    void CleanUpEndedAndCanceledTouches();
    /// Forgets every finger without telling its owner.
    void ReleaseAllSlots();

    // A target must be removed before it is freed. Nodes do that by leaving the stage.
    void AddSingleTouchTarget(FSingleTouchableInterface* target);
    void AddSmartTouchTarget(FSmartTouchableInterface* target);
    void AddMultiTouchTarget(FMultiTouchableInterface* target);
    void AddWheelTarget(FWheelableInterface* target);
    void RemoveSingleTouchTarget(FSingleTouchableInterface* target);
    void RemoveSmartTouchTarget(FSmartTouchableInterface* target);
    void RemoveMultiTouchTarget(FMultiTouchableInterface* target);
    void RemoveWheelTarget(FWheelableInterface* target);

    void HandleDepthChange() { _needsPrioritySort = true; }
    void UpdatePrioritySorting();

    /// Null for an index outside 0..11.
    FTouchSlot* GetTouchSlot(int index) { return index >= 0 && index < SLOT_COUNT ? &_touchSlots[index] : nullptr; }
    bool DoesTheSingleTouchableExist() const { return _touchSlots[0].doesHaveTouch; }
    void LogAllListeners() const;

private:
    void ReadTouches();
    void ReadPointer();
    void AssignSlots();
    /// Offers the frame's turn of the wheel, unless a finger is down: then the turn is lost, as a drag has the view.
    void DispatchWheel();
    FCapturedTouchableInterface* TouchableAt(Vector2 position) const;

    std::vector<FMultiTouchableInterface*> _multiTouchables;
    std::vector<FCapturedTouchableInterface*> _capturedTouchables;
    std::vector<FWheelableInterface*> _wheelables;
    std::array<FTouchSlot, SLOT_COUNT> _touchSlots;
    std::vector<FTouch> _touches;
    Vector2 _previousMousePosition;
    bool _needsPrioritySort = false;
};
