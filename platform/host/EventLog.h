#pragma once

#include "platform/Service.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A named value in an event.
struct EventField {
    using Map = std::map<std::string, std::string>;
    using Value = std::variant<std::string, std::int64_t, double, bool, Map>;

    EventField(std::string_view name, std::string_view text) : name(name), value(std::string(text)) {}
    EventField(std::string_view name, Map map) : name(name), value(std::move(map)) {}
    EventField(std::string_view name, std::floating_point auto number) : name(name), value(double{number}) {}
    template <std::integral T>
    EventField(std::string_view name, T number)
        : name(name), value(static_cast<std::conditional_t<std::same_as<T, bool>, bool, std::int64_t>>(number)) {}

    std::string name;
    Value value;
};

/// Something that the game handed to the outside world: a sound, a reminder, a link to open.
struct Event {
    /// A field under the key that it has in a flat record of the event.
    struct KeyedField {
        std::string key;
        const EventField::Value& value;
    };

    std::string kind;
    std::vector<EventField> fields;

    /// The fields in order, each under a key of its own, so that a flat record (a line of `key=value`, a JSON object)
    /// loses none. A field keeps its name unless an earlier field or the record itself (`taken`) uses it. Then its key
    /// is the name followed by the first of "_2", "_3"… that is neither used nor the name of a field.
    std::vector<KeyedField> Keyed(std::initializer_list<std::string_view> taken = {}) const;
    /// A field's value as text, by its key in `Keyed()`; empty when there is no such field.
    std::string Text(std::string_view key) const;
};

/// A field's value as text: a number in its shortest exact form, true or false.
std::string ToText(const EventField::Value& value);

/// Collects events for the driver and for tests. The real game installs none, and then reports go nowhere.
class EventLog final : public Service<EventLog> {
public:
    /// For example `EventLog::Report("sound", {{"path", path}, {"volume", 0.5}})`.
    static void Report(std::string_view kind, std::initializer_list<EventField> fields = {}) {
        if (IsInstalled())
            Report(Event{std::string(kind), fields});
    }
    static void Report(Event event) {
        if (IsInstalled())
            Get()._events.push_back(std::move(event));
    }

    /// The events since the last call, oldest first.
    std::vector<Event> Take() { return std::exchange(_events, {}); }

private:
    std::vector<Event> _events;
};

} // namespace platform
