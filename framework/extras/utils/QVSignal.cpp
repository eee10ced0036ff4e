/*
 * Routes each event type to its own signal. Strong references to owned receivers sit beside the
 * signal, so removing a listener has to clear both.
 */
#include "framework/extras/utils/QVSignal.h"

void QVSignal::AddWeakListener(int eventType, Callback<> listener) {
    _events[eventType].signal.Connect(std::move(listener));
}

void QVSignal::RemoveListener(int eventType, const Callback<>& listener) {
    auto& [signal, owned] = _events[eventType];
    signal.Disconnect(listener);
    if (const auto found = std::ranges::find(owned, listener, &OwnedListener::listener); found != owned.end())
        owned.erase(found);
}

void QVSignal::RemoveAllListeners() {
    // The entries are emptied but stay in the map, as a raise may be running on one.
    for (auto& [eventType, event] : _events) {
        event.signal.DisconnectAll();
        event.owned.clear();
    }
}

void QVSignal::Dispatch(int eventType) {
    // Looked up with find, so that dispatching an unused type adds no entry.
    if (const auto found = _events.find(eventType); found != _events.end())
        found->second.signal.Raise();
}
