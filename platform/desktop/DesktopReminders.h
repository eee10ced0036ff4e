#pragma once

#include "platform/desktop/Reminders.h"
#include "platform/desktop/Worker.h"

namespace platform {

/// Shows reminders through the desktop's notification service, from a thread of their own, so they also come while the
/// game sleeps. Without such a service a reminder is only logged.
class DesktopReminders final : public Reminders {
public:
    explicit DesktopReminders(std::string appName);
    ~DesktopReminders() override { CancelAll(); }

    void Schedule(Reminder reminder) override;
    void CancelAll() override;

private:
    /// Only the worker touches it.
    class Notifier;

    std::shared_ptr<Notifier> _notifier;
    Worker _worker;
};

} // namespace platform
