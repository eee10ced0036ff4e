#pragma once

#include "platform/host/EventLog.h"

#include <functional>
#include <optional>

namespace platform {

/// Where the game's analytics events go.
class Analytics : public Service<Analytics> {
public:
    using PageReply = std::function<void(std::optional<std::string> url)>;

    virtual ~Analytics() = default;

    /// Works also while no service is installed.
    static void Send(std::string_view eventName, std::initializer_list<EventField> values = {}) {
        Event event{"analytics", {{"name", eventName}}};
        event.fields.insert(event.fields.end(), values);
        if (IsInstalled())
            Get().Record(event);
        EventLog::Report(std::move(event));
    }

    virtual std::string_view serviceName() const = 0;
    /// Asks where the player can read what the service keeps. Replies in a later frame; with nothing when that fails.
    virtual void LookUpPrivacyPage(PageReply reply) = 0;

protected:
    virtual void Record(const Event& event) = 0;
};

} // namespace platform
