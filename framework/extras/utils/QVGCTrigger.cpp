/*
 * Keeps collections coming by asking for the next one whenever one is reported, then passes the
 * signal on to its callbacks.
 */
#include "framework/extras/utils/QVGCTrigger.h"

#include "framework/core/Vexlo.h"

QVGCTrigger::QVGCTrigger() {
    Vexlo::instance->SignalGarbageCollected.Connect(this, &QVGCTrigger::HandleCollected);
    Vexlo::instance->ForceGarbageCollectionNextUpdate();
}

void QVGCTrigger::AddCallback(const Callback<>& callback) {
    // Disconnecting first keeps an equal callback from being connected twice.
    RemoveCallback(callback);
    _callbacks.Connect(callback);
}

void QVGCTrigger::HandleCollected() {
    Vexlo::instance->ForceGarbageCollectionNextUpdate();
    _callbacks.Raise();
}
