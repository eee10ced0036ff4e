#pragma once

#include "framework/core/Signal.h"

/// Calls back after the collection at the end of every frame, for as long as it lives.
class QVGCTrigger final : public Object {
public:
    QVGCTrigger();

    /// Adding the same callback again changes nothing.
    void AddCallback(const Callback<>& callback);
    void RemoveCallback(const Callback<>& callback) { _callbacks.Disconnect(callback); }

private:
    void HandleCollected();

    Signal<> _callbacks;
};
