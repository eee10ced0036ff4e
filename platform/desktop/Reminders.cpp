/*
 * Reports each reminder to the event log with the seconds left until it is due, and keeps it in
 * `pending`.
 */
#include "platform/desktop/Reminders.h"

#include "platform/host/EventLog.h"
#include "platform/host/WallClock.h"

namespace platform {

void LoggedReminders::Schedule(Reminder reminder) {
    const double seconds =
        static_cast<double>(reminder.dueTicks - WallClock::Get().utcTicks()) / WallClock::TICKS_PER_SECOND;
    // "seconds" is negative for a time already past.
    Event event{"reminder",
                {{"title", reminder.title},
                 {"body", reminder.body},
                 {"dueTicks", reminder.dueTicks},
                 {"seconds", seconds},
                 {"channel", reminder.channel}}};
    if (reminder.badge)
        event.fields.emplace_back("badge", *reminder.badge);
    // The event copies its texts from the reminder, so it is built before the reminder is moved
    // away.
    EventLog::Report(std::move(event));
    pending.push_back(std::move(reminder));
}

} // namespace platform
