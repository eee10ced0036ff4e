#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace synth {

using Words = std::span<const std::string_view>;

/// A fault in a source. `Source::ForEachLine` adds the place.
struct SyntaxError : std::runtime_error {
    SyntaxError(std::string_view problem, std::string_view word);
};

/// A text of lines, each a keyword and further words. A word that starts with `#` starts a comment.
struct Source {
    std::string name;
    std::string text;

    void ForEachLine(const std::function<void(std::string_view keyword, Words rest)>& handle) const;
};

/// The pieces between separators, without empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// What stands before and after the first separator. Without one, the second half is empty.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator);
/// The one word that a keyword takes.
std::string_view Only(Words words);

float ParseNumber(std::string_view word);
float ParsePositive(std::string_view word);
std::vector<float> ParseList(std::string_view word, float (*parse)(std::string_view) = ParseNumber);

} // namespace synth
