#pragma once

#include "platform/desktop/Reminders.h"

#include <optional>
#include <string_view>

/// The game's reminders, which the desktop shows while the game runs or is minimised.
struct KJNotifier {
    /// Names of pictures among the assets' images.
    static constexpr std::string_view Unicorn_Small_Icon = "alarm_icon_small";
    static constexpr std::string_view Unicorn_Large_Icon = "alarm_icon_large";

    /// Every reminder goes out in it.
    static const platform::ReminderChannel MainChannel;
    /// For a badge alone; set up, as on a phone, and unused here.
    static const platform::ReminderChannel BadgeChannel;

    /// Sets up the channels, main channel first. The hub calls it before anything else.
    static void Init() { platform::Reminders::Get().Init({MainChannel, BadgeChannel}); }

    /// A badge number below 1 clears the badge.
    static void ScheduleNotification(std::string title, std::string body, std::int64_t utcTicks,
                                     std::optional<int> badgeNumber);

    /// Also closes those that are shown.
    static void CancelAllLocalNotifications() { platform::Reminders::Get().CancelAll(); }
};
