#pragma once

#include "platform/Service.h"

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Writes one line to standard error.
void LogLine(std::string_view line);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// While one is alive, the log goes to it instead of standard error.
class LogCapture final : public Service<LogCapture> {
public:
    std::vector<std::string> lines;
};

} // namespace platform
