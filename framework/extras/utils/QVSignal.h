#pragma once

#include "framework/core/Signal.h"

#include <map>

/// An event hub: one signal for each integer event type.
class QVSignal {
public:
    /// Keeps the receiver alive until the listener is removed.
    template <typename Receiver, typename Function>
    void AddListener(int eventType, Receiver* receiver, Function function) {
        const Callback<> listener(receiver, std::move(function));
        AddWeakListener(eventType, listener);
        _events[eventType].owned.push_back({listener, receiver});
    }

    /// Listens only for as long as something else keeps the receiver alive.
    void AddWeakListener(int eventType, Callback<> listener);
    void RemoveListener(int eventType, const Callback<>& listener);
    void RemoveAllListeners();

    /// Calls those who were listening when it began.
    void Dispatch(int eventType);

private:
    struct OwnedListener {
        Callback<> listener;
        Ref<Object> receiver;
    };

    struct Event {
        Signal<> signal;
        std::vector<OwnedListener> owned;
    };

    /// Never erased from: a listener may be changing the hub in the middle of a raise.
    std::map<int, Event> _events;
};
