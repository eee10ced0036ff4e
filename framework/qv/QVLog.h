#pragma once

#include "platform/Log.h"

#include <fmt/format.h>

#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

// Debug text for the platform log. Each call writes one line, after the name and ": " unless the name is empty.

inline void LogNamed(std::string_view name, std::string_view text) {
    platform::LogLine(name.empty() ? std::string(text) : fmt::format("{}: {}", name, text));
}

/// Any list but a text, so that a format string with one argument still goes to `platform::Log`.
template <typename List>
concept LoggedList = std::ranges::input_range<List> && !std::convertible_to<const List&, std::string_view>;

/// "[a,b,c]", from the items' texts.
template <LoggedList List>
void Log(const List& list, std::string_view name = {}) {
    std::string text = "[";
    const char* separator = "";
    for (const auto& item : list)
        text += std::exchange(separator, ",") + fmt::to_string(item);
    LogNamed(name, text + ']');
}
