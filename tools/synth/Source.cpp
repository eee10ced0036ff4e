/*
 * Breaks line-based text into words and turns single words into numbers, without copying the text.
 * `ForEachLine` cuts off a line at a time, splits it at spaces and hands the keyword and the rest
 * to a callback. The callback can pass words to `Only` and the parsers, whose `SyntaxError`
 * travels back up to `ForEachLine` and gains file name and line number there.
 */
#include "tools/synth/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace synth {

SyntaxError::SyntaxError(std::string_view problem, std::string_view word)
    : std::runtime_error(fmt::format("{} '{}'", problem, word)) {}

void Source::ForEachLine(const std::function<void(std::string_view, Words)>& handle) const {
    std::string_view rest = text;
    // The count rises for blank and comment lines too, so it matches what an editor shows.
    for (int number = 1; !rest.empty(); number++) {
        const auto [line, following] = Cut(rest, '\n');
        rest = following;
        auto words = Split(line, ' ');
        // Only a `#` at the start of a word counts: `a c#4 # b` keeps `a` and `c#4`.
        words.erase(std::ranges::find_if(words, [](auto word) { return word.starts_with('#'); }), words.end());
        if (words.empty())
            continue;
        try {
            // The span dies with this pass of the loop, while the views in it last as long as
            // `text`.
            handle(words.front(), Words(words).subspan(1));
        } catch (const SyntaxError& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const auto [piece, rest] = Cut(text, separator);
        if (!piece.empty())
            pieces.push_back(piece);
        text = rest;
    }
    return pieces;
}

std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::string_view Only(Words words) {
    if (words.size() != 1)
        throw SyntaxError("expected one value, found", fmt::to_string(fmt::join(words, " ")));
    return words.front();
}

float ParseNumber(std::string_view word) {
    const auto digits = word.substr(word.starts_with('+') ? 1 : 0);
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters, as in `3x`; the last one refuses `inf` and `nan`,
    // which `from_chars` accepts.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        throw SyntaxError("expected a number, found", word);
    return value;
}

float ParsePositive(std::string_view word) {
    const float value = ParseNumber(word);
    if (value <= 0)
        throw SyntaxError("expected a number above zero, found", word);
    return value;
}

std::vector<float> ParseList(std::string_view word, float (*parse)(std::string_view)) {
    std::vector<float> values;
    for (const auto piece : Split(word, ','))
        values.push_back(parse(piece));
    // Reached for an empty word or one of separators only, such as `,`, since `Split` drops empty
    // pieces.
    if (values.empty())
        throw SyntaxError("expected a list, found", word);
    return values;
}

} // namespace synth
