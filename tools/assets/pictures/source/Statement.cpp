/*
 * Splits a line into words and reads them one after another as names, numbers, colours or
 * positions. A statement remembers its next word, and a successful read moves past it, so callers
 * must ask in the order of the line. Words that do not fit are reported with the line's location.
 */
#include "tools/assets/pictures/source/Statement.h"

#include "tools/assets/pictures/Pixels.h"

#include <algorithm>
#include <charconv>

namespace assets {
namespace {

template <typename T, typename... Base>
std::optional<T> Parse(std::string_view text, Base... base) {
    // from_chars accepts no plus sign, yet positions such as `right+2` leave one in front of the
    // number.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The whole text must be used up, so `12px` is no number.
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    return value;
}

} // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // A '#' ends the line only where a word would start; `a#b` stays whole.
    while ((start = text.find_first_not_of(' ', start)) != text.npos && text[start] != '#') {
        const bool isQuoted = text[start] == '"';
        start += isQuoted;
        // Without a closing quote, the word takes the rest of the line.
        const std::size_t end = std::min(text.find(isQuoted ? '"' : ' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::optional<Rgba> ParseHexColour(std::string_view text) {
    const auto digits = Parse<std::uint32_t>(text, 16);
    if (!digits || (text.size() != 6 && text.size() != 8))
        return {};
    // Six digits are made opaque: `ff8000` becomes ff8000ff.
    const std::uint32_t rgba = text.size() == 6 ? *digits << 8 | 0xff : *digits;
    const auto byte = [=](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Rgba{byte(24), byte(16), byte(8), byte(0)};
}

bool Statement::Accept(std::string_view word) {
    if (!remaining() || _words[_next] != word)
        return false;
    _next++;
    return true;
}

std::string Statement::Word(std::string_view what) {
    if (!remaining())
        throw SourceError(_where, "{} is missing", what);
    return _words[_next++];
}

std::vector<std::string> Statement::WordsUntil(std::string_view stop) {
    std::vector<std::string> words;
    // Accept swallows the stop word without adding it. With no stop word, the rest of the line is
    // taken.
    while (remaining() && (stop.empty() || !Accept(stop)))
        words.push_back(Word());
    return words;
}

double Statement::Number() {
    const std::string word = Word("a number");
    if (const auto value = Parse<double>(word))
        return *value;
    throw SourceError(_where, "'{}' is not a number", word);
}

int Statement::Integer(int least, int most) {
    return ToInteger(Word("a number"), least, most);
}

Rgba Statement::Colour() {
    const std::string word = Word("a colour");
    // Searching from the second letter lets '@' itself be a colour's name.
    const std::size_t at = word.find('@', 1);
    const std::string name = word.substr(0, at);
    std::optional<Rgba> colour = name == "." ? CLEAR : ParseHexColour(name);
    // A defined name wins over hexadecimal digits, so `decade` can be a colour of its own.
    if (_palette->contains(name))
        colour = _palette->at(name);
    if (!colour)
        throw SourceError(_where, "'{}' is not a colour", word);
    // `red@50` keeps the red, green and blue of `red` and takes only the alpha of the mix.
    if (at != word.npos)
        colour->a = Mix(CLEAR, *colour, ToInteger(word.substr(at + 1), 0, 100)).a;
    return *colour;
}

int Statement::Position(int room) {
    const std::string word = Word("a position");
    const std::pair<std::string_view, int> edges[] = {
        {"left", 0}, {"top", 0}, {"centre", room / 2}, {"right", room}, {"bottom", room}};
    for (const auto& [edge, position] : edges) {
        if (word == edge)
            return position;
        // With a room of 6, `right-2` is 4 and `centre-1` is 2.
        if (word.starts_with(edge))
            return position + ToInteger(word.substr(edge.size()), -LARGEST, LARGEST);
    }
    return ToInteger(word, -LARGEST, LARGEST);
}

void Statement::ExpectEnd() const {
    if (remaining())
        throw SourceError(_where, "unexpected '{}'", _words[_next]);
}

// Also refuses numbers too large for an int, since Parse gives no value for them.
int Statement::ToInteger(std::string_view word, int least, int most) const {
    const auto value = Parse<int>(word);
    if (value && *value >= least && *value <= most)
        return *value;
    throw SourceError(_where, "'{}' is not a whole number from {} to {}", word, least, most);
}

} // namespace assets
