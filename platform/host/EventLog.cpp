/*
 * Gives an event's fields unique keys for flat records, and turns their values into text. `Text`
 * looks a field up by such a key, not by its bare name.
 */
#include "platform/host/EventLog.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace platform {

std::vector<Event::KeyedField> Event::Keyed(std::initializer_list<std::string_view> taken) const {
    std::vector<KeyedField> keyed;
    const auto isUsed = [&](std::string_view key) {
        return std::ranges::find(taken, key) != taken.end() ||
               std::ranges::find(keyed, key, &KeyedField::key) != keyed.end();
    };
    const auto isName = [&](std::string_view key) {
        return std::ranges::find(fields, key, &EventField::name) != fields.end();
    };
    for (const EventField& field : fields) {
        std::string key = field.name;
        // Fields a, a, a_2 get the keys a, a_3, a_2: the second skips a_2 because a later field
        // bears that name.
        for (int count = 2; isUsed(key) || (key != field.name && isName(key)); count++)
            key = fmt::format("{}_{}", field.name, count);
        // Holds a reference into `fields`, so the result must not outlive the event or a change to
        // its fields.
        keyed.push_back({std::move(key), field.value});
    }
    return keyed;
}

std::string Event::Text(std::string_view key) const {
    const std::vector<KeyedField> keyed = Keyed();
    const auto field = std::ranges::find(keyed, key, &KeyedField::key);
    return field == keyed.end() ? std::string() : ToText(field->value);
}

std::string ToText(const EventField::Value& value) {
    return std::visit([](const auto& alternative) { return fmt::format("{}", alternative); }, value);
}

} // namespace platform
