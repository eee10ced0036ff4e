#include "platform/desktop/DesktopReminders.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/host/WallClock.h"

#include <libnotify/notify.h>

namespace platform {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, WallClock::TICKS_PER_SECOND>>;

/// Further than any game runs, and well within the system clock's range.
constexpr Ticks LONGEST_WAIT = std::chrono::years(10);

} // namespace

class DesktopReminders::Notifier {
public:
    explicit Notifier(std::string appName) : _appName(std::move(appName)) {}

    void Show(const Reminder& reminder) {
        if (!notify_is_initted())
            notify_init(_appName.c_str());
        Notification notification(
            notify_notification_new(reminder.title.c_str(), reminder.body.c_str(), reminder.smallIcon.c_str()));
        notify_notification_set_hint(notification.get(), "image-path",
                                     g_variant_new_string(reminder.largeIcon.c_str()));

        g_autoptr(GError) error = nullptr;
        if (notify_notification_show(notification.get(), &error))
            _shown.push_back(std::move(notification));
        else
            Log("Could not show the reminder \"{}\": {}", reminder.body, error ? error->message : "no service");
    }

    void CloseAll() {
        for (const Notification& notification : _shown)
            notify_notification_close(notification.get(), nullptr);
        _shown.clear();
    }

private:
    struct Unref {
        void operator()(NotifyNotification* notification) const { g_object_unref(notification); }
    };
    using Notification = std::unique_ptr<NotifyNotification, Unref>;

    std::string _appName;
    std::vector<Notification> _shown;
};

DesktopReminders::DesktopReminders(std::string appName) : _notifier(std::make_shared<Notifier>(std::move(appName))) {}

void DesktopReminders::Schedule(Reminder reminder) {
    for (std::string* icon : {&reminder.smallIcon, &reminder.largeIcon})
        *icon = std::filesystem::absolute(Resources::Get().root() / *icon).lexically_normal();
    const std::int64_t now = WallClock::Get().utcTicks();
    const Ticks wait = std::min(Ticks(std::max(reminder.dueTicks, now) - now), LONGEST_WAIT);
    _worker.Post([notifier = _notifier, reminder] { notifier->Show(reminder); }, Worker::Clock::now() + wait);
}

void DesktopReminders::CancelAll() {
    _worker.Clear();
    _worker.Post([notifier = _notifier] { notifier->CloseAll(); });
}

} // namespace platform
