#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A kind of reminder, as a phone lists it in the game's settings. The service decides from it how a reminder shows.
struct ReminderChannel {
    /// How much a reminder interrupts: not at all (only its badge counts), without a sound, as usual, or popping up.
    enum class Style { None, NoSound, Default, PopUp };
    /// How much a reminder shows on a locked screen.
    enum class Privacy { Public, Private, Secret };

    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    bool isHighPriority = false;
    Style style = Style::Default;
    Privacy privacy = Privacy::Public;
};

/// A notification to be shown later.
struct Reminder {
    std::string title;
    std::string body;
    /// UTC, in the wall clock's ticks. A time in the past is due at once.
    std::int64_t dueTicks = 0;
    /// The id of one of the channels set up.
    std::string channel;
    /// The number on the game's icon; one below 1 takes it away. Nothing leaves it as it is.
    std::optional<int> badge;
    /// Paths of pictures among the assets.
    std::string smallIcon;
    std::string largeIcon;
};

/// Shows notifications at their time. No call blocks.
class Reminders : public Service<Reminders> {
public:
    virtual ~Reminders() = default;

    /// Before the first reminder. The first channel is the main one, and they are listed in this order.
    virtual void Init(std::vector<ReminderChannel> channels) = 0;
    virtual void Schedule(Reminder reminder) = 0;
    /// Forgets those pending, closes those shown, and takes the badge away.
    virtual void CancelAll() = 0;
};

/// Shows nothing, and reports each reminder to the event log.
class LoggedReminders final : public Reminders {
public:
    void Init(std::vector<ReminderChannel> setUp) override { channels = std::move(setUp); }
    void Schedule(Reminder reminder) override;
    void CancelAll() override { pending.clear(); }

    std::vector<ReminderChannel> channels;
    std::vector<Reminder> pending;
};

} // namespace platform
