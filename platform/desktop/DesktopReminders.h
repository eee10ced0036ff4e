#pragma once

#include "platform/desktop/Reminders.h"
#include "platform/desktop/Worker.h"

namespace platform {

/// Shows reminders through the desktop's notification service, and their badge as the count on the game's icon in docks
/// and task bars, from a thread of their own, so they also come while the game sleeps. Without such a service a
/// reminder is only logged.
class DesktopReminders final : public Reminders {
public:
    /// `desktopEntry` names the game's installed desktop file, without its ".desktop".
    DesktopReminders(std::string appName, std::string desktopEntry);
    ~DesktopReminders() override { CancelAll(); }

    void Init(std::vector<ReminderChannel> channels) override { _channels = std::move(channels); }
    /// A reminder in a channel that was not set up is logged and not shown, as on a phone.
    void Schedule(Reminder reminder) override;
    void CancelAll() override;

private:
    /// Only the worker touches it.
    class Notifier;

    std::vector<ReminderChannel> _channels;
    std::shared_ptr<Notifier> _notifier;
    Worker _worker;
};

} // namespace platform
