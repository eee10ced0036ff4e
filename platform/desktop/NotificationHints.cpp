#include "platform/desktop/NotificationHints.h"

namespace platform {

NotificationHints HintsFor(const ReminderChannel& channel, std::optional<int> badge) {
    using enum ReminderChannel::Style;
    const bool isQuiet = channel.style == None || channel.style == NoSound;
    NotificationHints hints{.isShown = channel.style != None, .isSilent = isQuiet};
    // A high priority breaks through, as on a phone, and a quiet channel asks for the least notice.
    if (channel.isHighPriority)
        hints.urgency = NotificationHints::Urgency::Critical;
    else if (isQuiet)
        hints.urgency = NotificationHints::Urgency::Low;
    if (channel.showsBadge)
        hints.launcherCount = badge;
    return hints;
}

} // namespace platform
