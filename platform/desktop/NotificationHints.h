#pragma once

#include "platform/desktop/Reminders.h"

#include <cstdint>

namespace platform {

/// How the desktop's notification service shows a reminder of a channel. Every notification there pops up, and the
/// desktop has no lights, vibration or locked-screen view to set, so those fields of a channel change nothing.
struct NotificationHints {
    /// The values of the service's "urgency" hint.
    enum class Urgency : std::uint8_t { Low, Normal, Critical };

    /// Whether a notification appears at all, or the reminder only sets the launcher's count.
    bool isShown = true;
    Urgency urgency = Urgency::Normal;
    /// Asks the service for no sound ("suppress-sound"); otherwise it plays its own.
    bool isSilent = false;
    /// The count on the game's entry in docks and task bars: nothing leaves it as it is, below 1 hides it.
    std::optional<int> launcherCount;
};

NotificationHints HintsFor(const ReminderChannel& channel, std::optional<int> badge);

} // namespace platform
