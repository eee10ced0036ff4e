/*
 * Letters text with a pixel font and compiles the font into a glyph sheet with its BMFont
 * description. Letter draws a line glyph by glyph, and Compile packs the glyphs into rows. Both
 * use the same gap and kerning, so text drawn by the tool and by a BMFont reader is spaced alike.
 */
#include "tools/assets/pictures/Font.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace assets {
namespace {

constexpr int LETTER_GAP = 1;
constexpr int SHEET_WIDTH = 128;
constexpr int SHEET_GAP = 1;

int TallestGlyph(const Font& font) {
    int height = 0;
    for (const auto& [code, glyph] : font.glyphs)
        height = std::max(height, glyph.height);
    return height;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    for (const unsigned char byte : text) {
        // The leading ones tell the kinds of bytes apart: none for ASCII, one for a continuation,
        // more for the start of a sequence. For C3 A9 the first byte leaves 3, and the second
        // makes it 3 << 6 | 0x29 = 0xE9.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !codes.empty()) {
            codes.back() = codes.back() << 6 | (byte & 0x3f);
        } else {
            codes.push_back(byte & (0x7f >> leadingOnes));
        }
    }
    return codes;
}

Image Font::Letter(std::string_view text, Rgba colour) const {
    Image line(0, TallestGlyph(*this));
    char32_t previous = 0;
    for (const char32_t code : DecodeUtf8(text)) {
        const auto glyph = glyphs.find(code);
        if (glyph == glyphs.end()) {
            throw std::invalid_argument(fmt::format("{} has no glyph U+{:04X}", name, static_cast<int>(code)));
        }
        const auto pair = kerning.find({previous, code});
        // The first letter has no gap before it. With L 2 wide and a kerning of -1 for the pair, a
        // second L starts at 2 + 1 - 1 = 2, right against the first.
        const int x = previous == 0 ? 0 : line.width + LETTER_GAP + (pair == kerning.end() ? 0 : pair->second);
        // The line has to be widened before the glyph is drawn into the new columns.
        line = Crop(line, {0, 0, x + glyph->second.width, line.height});
        Draw(line, glyph->second, x, 0);
        previous = code;
    }
    for (Rgba& pixel : line.pixels)
        pixel = Multiply(pixel, colour);
    return line;
}

Font::Compiled Font::Compile() const {
    const int rowHeight = TallestGlyph(*this) + SHEET_GAP;
    Image sheet(SHEET_WIDTH, SHEET_GAP + rowHeight, CLEAR);
    std::string entries = fmt::format("chars count={}\n", glyphs.size());
    int x = SHEET_GAP;
    for (const auto& [code, glyph] : glyphs) {
        // A full row adds another below, and y is taken from the sheet's height, so glyphs land in
        // the last row. With rows of 3, y is 1 and then 4.
        if (x + glyph.width + SHEET_GAP > SHEET_WIDTH) {
            sheet = Pad(sheet, {.bottom = rowHeight});
            x = SHEET_GAP;
        }
        const int y = sheet.height - rowHeight;
        Draw(sheet, glyph, x, y);
        entries += fmt::format("char id={} x={} y={} width={} height={} xoffset=0 yoffset={} xadvance={} page=0\n",
                               static_cast<int>(code), x, y, glyph.width, glyph.height, top, glyph.width + LETTER_GAP);
        x += glyph.width + SHEET_GAP;
    }
    entries += fmt::format("kernings count={}\n", kerning.size());
    for (const auto& [pair, amount] : kerning) {
        entries += fmt::format("kerning first={} second={} amount={}\n", static_cast<int>(pair.first),
                               static_cast<int>(pair.second), amount);
    }
    return {sheet, fmt::format("info face=\"{}\"\ncommon lineHeight={} base={} scaleW={} scaleH={} pages=1\n{}", name,
                               lineHeight, top + rowHeight, sheet.width, sheet.height, entries)};
}

} // namespace assets
