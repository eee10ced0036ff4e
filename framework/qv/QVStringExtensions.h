#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the locale. Case changes touch ASCII letters only, so UTF-8 passes through whole.

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// "hELLO" becomes "Hello".
std::string ToUpperFirstLetter(std::string_view text);

/// The ending of a counted noun.
constexpr const char* PluralS(std::int64_t count) {
    return count == 1 ? "" : "s";
}

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A decimal `int`, `int64_t`, `float` or `double`, with an optional sign and white space around it. Nothing for any
/// other text, and for a number that `T` cannot hold.
template <typename T>
std::optional<T> ParseNumber(std::string_view text);

/// Removes the first character from UTF-8 text that is not empty. A byte that starts no valid character is removed
/// alone and gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
