/*
 * Turns a request for a reminder into the platform's form, adding the main channel and the two
 * icons so that callers give only the texts, the time and an optional badge. The channels are
 * fixed here and handed to the platform by Init, which has to run first.
 */
#include "game/core/KJNotifier.h"

#include <fmt/format.h>

namespace {

// "alarm_icon_small" gives "Images/alarm_icon_small.png".
std::string IconPath(std::string_view name) {
    return fmt::format("Images/{}.png", name);
}

} // namespace

using Style = platform::ReminderChannel::Style;
using Privacy = platform::ReminderChannel::Privacy;

// clang-format off
//                                                        id              name                   description                  badge  lights vibrates high   style           privacy
const platform::ReminderChannel KJNotifier::MainChannel{"MainChannel",  "Animal News Channel", "Animal News Notifications", true,  false, true,    false, Style::Default, Privacy::Public};
const platform::ReminderChannel KJNotifier::BadgeChannel{"BadgeChannel", "Badge",               "Badge Change",              true,  false, false,   false, Style::None,    Privacy::Public};
// clang-format on

void KJNotifier::ScheduleNotification(std::string title, std::string body, std::int64_t utcTicks,
                                      std::optional<int> badgeNumber) {
    // Both 0 and -5 become -1, the one value passed on for clearing, while 3 stays 3. With no
    // number given, the badge field stays empty.
    if (badgeNumber && *badgeNumber < 1)
        badgeNumber = -1;
    platform::Reminders::Get().Schedule({.title = std::move(title),
                                         .body = std::move(body),
                                         .dueTicks = utcTicks,
                                         .channel = MainChannel.id,
                                         .badge = badgeNumber,
                                         .smallIcon = IconPath(Unicorn_Small_Icon),
                                         .largeIcon = IconPath(Unicorn_Large_Icon)});
}
