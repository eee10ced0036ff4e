#include "platform/host/EventLog.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace platform {

std::string Event::Text(std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &EventField::name);
    if (field == fields.end())
        return {};
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, field->value);
}

} // namespace platform
