#pragma once

#include "platform/Log.h"

#include <fmt/format.h>

namespace QVDebug {

/// Logs the texts of any values on one line, joined by commas.
template <typename First, typename... Rest>
void Log(const First& first, const Rest&... rest) {
    platform::LogLine((fmt::to_string(first) + ... + ("," + fmt::to_string(rest))));
}

} // namespace QVDebug
