/*
 * Shows each reminder at its due time through libnotify. Schedule settles on the calling thread
 * everything that needs the channels, the assets or the clock, and posts a job to the worker with
 * the time to run it. The jobs are what calls the Notifier, so its list of shown notifications
 * needs no lock. CancelAll drops the waiting jobs and then has the worker close what is on screen.
 */
#include "platform/desktop/DesktopReminders.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/desktop/LauncherEntry.h"
#include "platform/desktop/NotificationHints.h"
#include "platform/host/WallClock.h"

#include <libnotify/notify.h>

#include <algorithm>

namespace platform {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, WallClock::TICKS_PER_SECOND>>;

/// Further than any game runs, and well within the system clock's range.
constexpr Ticks LONGEST_WAIT = std::chrono::years(10);

using Urgency = NotificationHints::Urgency;
// Notify casts the urgency straight to libnotify's type, so the numbers have to agree.
static_assert(NOTIFY_URGENCY_LOW == static_cast<int>(Urgency::Low) &&
              NOTIFY_URGENCY_NORMAL == static_cast<int>(Urgency::Normal) &&
              NOTIFY_URGENCY_CRITICAL == static_cast<int>(Urgency::Critical));

} // namespace

class DesktopReminders::Notifier {
public:
    Notifier(std::string appName, std::string desktopEntry)
        : _appName(std::move(appName)), _desktopEntry(std::move(desktopEntry)), _launcher(_desktopEntry + ".desktop") {}

    // The notification and the count are independent: hints may ask for either, both or neither.
    void Show(const Reminder& reminder, const NotificationHints& hints) {
        if (hints.isShown)
            Notify(reminder, hints);
        if (hints.launcherCount)
            _launcher.SetCount(*hints.launcherCount);
    }

    void CloseAll() {
        for (const Notification& notification : _shown)
            notify_notification_close(notification.get(), nullptr);
        _shown.clear();
        _launcher.SetCount(0);
    }

private:
    struct Unref {
        void operator()(NotifyNotification* notification) const { g_object_unref(notification); }
    };
    using Notification = std::unique_ptr<NotifyNotification, Unref>;

    void Notify(const Reminder& reminder, const NotificationHints& hints) {
        // Done at the first notification, so the connection is set up on the worker's thread and
        // not at the game's start.
        if (!notify_is_initted())
            notify_init(_appName.c_str());
        Notification notification(
            notify_notification_new(reminder.title.c_str(), reminder.body.c_str(), reminder.smallIcon.c_str()));
        notify_notification_set_hint(notification.get(), "image-path",
                                     g_variant_new_string(reminder.largeIcon.c_str()));
        notify_notification_set_hint(notification.get(), "desktop-entry", g_variant_new_string(_desktopEntry.c_str()));
        notify_notification_set_urgency(notification.get(), static_cast<NotifyUrgency>(hints.urgency));
        if (hints.isSilent)
            notify_notification_set_hint(notification.get(), "suppress-sound", g_variant_new_boolean(true));

        // Freed at the end of the scope, as is a notification that could not be shown. One that
        // was shown moves to the list, since CloseAll needs it later.
        g_autoptr(GError) error = nullptr;
        if (notify_notification_show(notification.get(), &error))
            _shown.push_back(std::move(notification));
        else
            Log("Could not show the reminder \"{}\": {}", reminder.body, error ? error->message : "no service");
    }

    std::string _appName;
    // Must stay above _launcher, whose initialiser reads this member because the argument has been
    // moved from by then.
    std::string _desktopEntry;
    LauncherEntry _launcher;
    std::vector<Notification> _shown;
};

DesktopReminders::DesktopReminders(std::string appName, std::string desktopEntry)
    : _notifier(std::make_shared<Notifier>(std::move(appName), std::move(desktopEntry))) {}

void DesktopReminders::Schedule(Reminder reminder) {
    const auto channel = std::ranges::find(_channels, reminder.channel, &ReminderChannel::id);
    if (channel == _channels.end()) {
        Log("The reminder \"{}\" is in a channel that was not set up: \"{}\"", reminder.body, reminder.channel);
        return;
    }
    const NotificationHints hints = HintsFor(*channel, reminder.badge);
    // The notification service is another process with a working directory of its own, so it needs
    // absolute paths.
    for (std::string* icon : {&reminder.smallIcon, &reminder.largeIcon})
        *icon = std::filesystem::absolute(Resources::Get().root() / *icon).lexically_normal();
    const std::int64_t now = WallClock::Get().utcTicks();
    // A time already past counts as now: due at 50 when it is 80, the wait is 80 - 80 = 0, and the
    // reminder comes at once.
    const Ticks wait = std::min(Ticks(std::max(reminder.dueTicks, now) - now), LONGEST_WAIT);
    // The job holds its own share of the notifier, which thus lives for as long as a job may use
    // it.
    _worker.Post([notifier = _notifier, reminder = std::move(reminder), hints] { notifier->Show(reminder, hints); },
                 Worker::Clock::now() + wait);
}

void DesktopReminders::CancelAll() {
    // Clearing comes first, as it would otherwise drop the closing job too.
    _worker.Clear();
    _worker.Post([notifier = _notifier] { notifier->CloseAll(); });
}

} // namespace platform
