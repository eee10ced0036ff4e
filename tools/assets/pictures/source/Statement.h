#pragma once

#include "platform/Rgba.h"
#include "tools/assets/SourceError.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace assets {

using Palette = std::map<std::string, platform::Rgba>;

/// Splits at spaces, except between double quotes, and stops at a word that starts with `#`.
std::vector<std::string> SplitWords(std::string_view text);

/// Reads `rrggbb` or `rrggbbaa`.
std::optional<platform::Rgba> ParseHexColour(std::string_view text);

/// The words of one statement, taken from left to right, with the colours that were in force at its line.
/// A word that is missing or of the wrong kind throws a SourceError.
class Statement {
public:
    Statement(Location where, std::vector<std::string> words, std::shared_ptr<const Palette> palette)
        : _where(std::move(where)), _words(std::move(words)), _palette(std::move(palette)) {}

    const Location& where() const { return _where; }
    std::size_t remaining() const { return _words.size() - _next; }

    /// Takes the next word if it is `word`.
    bool Accept(std::string_view word);
    std::string Word(std::string_view what = "a name");
    /// Takes the words up to `stop`, which is dropped, or up to the end.
    std::vector<std::string> WordsUntil(std::string_view stop = {});
    double Number();
    int Integer(int least = -LARGEST, int most = LARGEST);
    int Size() { return Integer(1); }
    /// A colour's name, its hex digits or `.`; `@50` after it takes half its opacity.
    platform::Rgba Colour();
    /// A number, or an edge such as `centre` or `right-2` for something that leaves `room` pixels free.
    int Position(int room);
    void ExpectEnd() const;

private:
    static constexpr int LARGEST = 4096;

    int ToInteger(std::string_view word, int least, int most) const;

    Location _where;
    std::vector<std::string> _words;
    std::shared_ptr<const Palette> _palette;
    std::size_t _next = 0;
};

} // namespace assets
