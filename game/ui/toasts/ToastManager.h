#pragma once

#include "framework/scene/FContainer.h"

#include <deque>

class Toast;
class VivarHeader;

/// Shows one toast at a time and queues the rest, with the park's header hanging below. The park puts it on stage;
/// toasts that come at other times wait.
class ToastManager final : public FContainer {
public:
    ToastManager();

    /// A toast that repeats one showing or waiting is dropped.
    void QueueToast(Toast* toast);
    /// The next toast that is still true follows.
    void CloseCurrentToast();
    void ClearAllToasts();

    /// Starts the countdown, and gives a toast that has been waiting its full time.
    void Activate();
    void Deactivate();

    bool IsShowing() const { return _currentToast != nullptr; }

    const Ref<VivarHeader> header;

private:
    void Show(Toast* toast, float delay);
    void HandleUpdate();
    void CountDown();
    void MoveHeader();

    /// Highest priority first, then in order of arrival.
    std::deque<Ref<Toast>> _futureToasts;
    Ref<Toast> _currentToast;
    bool _isActivated = false;
    float _timeUntilRemove = 0;
};
