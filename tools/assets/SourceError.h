#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace assets {

/// A line of a source file.
struct Location {
    std::string file;
    int line = 0;
};

/// A fault in a source, worded as a compiler would so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    template <typename... Args>
    SourceError(const Location& where, fmt::format_string<Args...> message, Args&&... args)
        : std::runtime_error(fmt::format("{}:{}: error: {}", where.file, where.line,
                                         fmt::format(message, std::forward<Args>(args)...))) {}
};

} // namespace assets
