/*
 * Sends a line to the current LogCapture, or to standard error when there is none.
 */
#include "platform/Log.h"

#include <cstdio>

namespace platform {

void LogLine(std::string_view line) {
    if (LogCapture::IsInstalled())
        LogCapture::Get().lines.emplace_back(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace platform
