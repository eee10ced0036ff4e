/*
 * Checks the reminder channels that KJNotifier sets up and the reminders it schedules, using a log
 * in place of the system's notifications. The log has to exist before Init so that it receives the
 * channels. OnTheDesktop then turns a channel and a badge into one line of text, so that a single
 * comparison covers all the hints.
 */
#include "game/core/KJNotifier.h"

#include "platform/Resources.h"
#include "platform/desktop/NotificationHints.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using platform::NotificationHints;
using testing::ElementsAre;

namespace {

/// What the desktop makes of a reminder in the channel.
std::string OnTheDesktop(const platform::ReminderChannel& channel, std::optional<int> badge) {
    const NotificationHints hints = platform::HintsFor(channel, badge);
    return fmt::format("{}, urgency {}, {}, count {}", hints.isShown ? "shown" : "not shown",
                       static_cast<int>(hints.urgency), hints.isSilent ? "silent" : "with sound",
                       hints.launcherCount ? std::to_string(*hints.launcherCount) : "as it was");
}

TEST(KJNotifier, SetsUpBothChannelsMainFirstAndOnlyTheMainOneShowsOnTheDesktop) {
    platform::LoggedReminders reminders;
    KJNotifier::Init();
    std::vector<std::string> ids;
    for (const platform::ReminderChannel& channel : reminders.channels)
        ids.push_back(channel.id);
    ASSERT_THAT(ids, ElementsAre("MainChannel", "BadgeChannel"));

    EXPECT_EQ(OnTheDesktop(reminders.channels[0], 1), "shown, urgency 1, with sound, count 1");
    EXPECT_EQ(OnTheDesktop(reminders.channels[0], std::nullopt), "shown, urgency 1, with sound, count as it was");
    // The badge channel still sets the launcher's count, though its reminder is neither shown nor
    // heard.
    EXPECT_EQ(OnTheDesktop(reminders.channels[1], 3), "not shown, urgency 0, silent, count 3");
}

TEST(KJNotifier, RemindsInTheMainChannelWithBothIconsAndABadgeBelowOneClearsIt) {
    platform::SteppedClock clock;
    platform::LoggedReminders reminders;
    KJNotifier::Init();
    const platform::Resources assets;
    const std::int64_t past = clock.utcTicks() - 1;
    // No badge stays no badge, while 0 and -7 both become -1. From 1 upwards the number is kept.
    const struct {
        std::optional<int> given, badge;
    } cases[] = {{std::nullopt, std::nullopt}, {0, -1}, {-7, -1}, {1, 1}, {12, 12}};
    for (const auto& [given, badge] : cases) {
        // Reminders pile up in the log, so it is emptied before the next case expects exactly one.
        reminders.pending.clear();
        KJNotifier::ScheduleNotification("WAKE UP!", "Your Pigs have fallen asleep!", past, given);
        ASSERT_EQ(reminders.pending.size(), 1U);
        const platform::Reminder& reminder = reminders.pending[0];
        EXPECT_EQ(reminder.badge, badge) << given.value_or(0);
        EXPECT_EQ(reminder.channel, KJNotifier::MainChannel.id);
        EXPECT_EQ(reminder.dueTicks, past) << "A time in the past is handed over as it is";
        // An icon is a resource name, and both have to lead to something that can be read.
        for (const std::string& icon : {reminder.smallIcon, reminder.largeIcon})
            EXPECT_TRUE(assets.Read(icon)) << icon;
        EXPECT_NE(reminder.smallIcon, reminder.largeIcon);
    }
}

} // namespace
