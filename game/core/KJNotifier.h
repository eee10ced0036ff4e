#pragma once

#include "platform/desktop/Reminders.h"

#include <optional>

/// The game's reminders, which the desktop shows while the game runs or is minimised.
struct KJNotifier {
    /// A badge number below 1 clears the badge.
    static void ScheduleNotification(std::string title, std::string body, std::int64_t utcTicks,
                                     std::optional<int> badgeNumber) {
        if (badgeNumber && *badgeNumber < 1)
            badgeNumber = -1;
        platform::Reminders::Get().Schedule({.title = std::move(title),
                                             .body = std::move(body),
                                             .dueTicks = utcTicks,
                                             .badge = badgeNumber,
                                             .smallIcon = "Images/alarm_icon_small.png",
                                             .largeIcon = "Images/alarm_icon_large.png"});
    }

    /// Also closes those that are shown.
    static void CancelAllLocalNotifications() { platform::Reminders::Get().CancelAll(); }
};
