#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A notification to be shown later.
struct Reminder {
    std::string title;
    std::string body;
    /// UTC, in the wall clock's ticks. A time in the past is due at once.
    std::int64_t dueTicks = 0;
    std::optional<int> badge;
    /// Paths of pictures among the assets.
    std::string smallIcon;
    std::string largeIcon;
};

/// Shows notifications at their time. Neither call blocks.
class Reminders : public Service<Reminders> {
public:
    virtual ~Reminders() = default;

    virtual void Schedule(Reminder reminder) = 0;
    /// Forgets those pending and closes those shown.
    virtual void CancelAll() = 0;
};

/// Shows nothing, and reports each reminder to the event log.
class LoggedReminders final : public Reminders {
public:
    void Schedule(Reminder reminder) override;
    void CancelAll() override { pending.clear(); }

    std::vector<Reminder> pending;
};

} // namespace platform
