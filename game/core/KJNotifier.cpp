#include "game/core/KJNotifier.h"

#include <fmt/format.h>

namespace {

std::string IconPath(std::string_view name) {
    return fmt::format("Images/{}.png", name);
}

} // namespace

const platform::ReminderChannel KJNotifier::MainChannel{.id = "MainChannel",
                                                        .name = "Animal News Channel",
                                                        .description = "Animal News Notifications",
                                                        .showsBadge = true,
                                                        .showsLights = false,
                                                        .vibrates = true,
                                                        .isHighPriority = false,
                                                        .style = platform::ReminderChannel::Style::Default,
                                                        .privacy = platform::ReminderChannel::Privacy::Public};

const platform::ReminderChannel KJNotifier::BadgeChannel{.id = "BadgeChannel",
                                                         .name = "Badge",
                                                         .description = "Badge Change",
                                                         .showsBadge = true,
                                                         .showsLights = false,
                                                         .vibrates = false,
                                                         .isHighPriority = false,
                                                         .style = platform::ReminderChannel::Style::None,
                                                         .privacy = platform::ReminderChannel::Privacy::Public};

void KJNotifier::ScheduleNotification(std::string title, std::string body, std::int64_t utcTicks,
                                      std::optional<int> badgeNumber) {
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
