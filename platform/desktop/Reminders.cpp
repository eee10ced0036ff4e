#include "platform/desktop/Reminders.h"

#include "platform/host/EventLog.h"
#include "platform/host/WallClock.h"

namespace platform {

void LoggedReminders::Schedule(Reminder reminder) {
    const double seconds =
        static_cast<double>(reminder.dueTicks - WallClock::Get().utcTicks()) / WallClock::TICKS_PER_SECOND;
    EventLog::Report(
        "reminder",
        {{"title", reminder.title}, {"body", reminder.body}, {"dueTicks", reminder.dueTicks}, {"seconds", seconds}});
    pending.push_back(std::move(reminder));
}

} // namespace platform
