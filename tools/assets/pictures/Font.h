#pragma once

#include "tools/assets/pictures/Pixels.h"

#include <map>
#include <string>

namespace assets {

std::u32string DecodeUtf8(std::string_view text);

/// A pixel typeface. Every glyph's first row lies on one line, and one clear column follows each glyph.
struct Font {
    /// The glyph sheet and the BMFont text that describes it.
    struct Compiled {
        Image sheet;
        std::string description;
    };

    /// One line of text. Every character must have a glyph.
    Image Letter(std::string_view text, Rgba colour) const;
    Compiled Compile() const;

    std::string name;
    int lineHeight = 0;
    /// From the top of the line down to the glyphs' first row.
    int top = 0;
    std::map<char32_t, Image> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kerning;
};

} // namespace assets
