#pragma once

#include "platform/host/EventLog.h"

namespace platform {

/// Where the game's analytics events go. They never leave the machine.
struct Analytics {
    static void Send(std::string_view eventName, std::initializer_list<EventField> values = {}) {
        Event event{"analytics", {{"name", eventName}}};
        event.fields.insert(event.fields.end(), values);
        EventLog::Report(std::move(event));
    }
};

} // namespace platform
