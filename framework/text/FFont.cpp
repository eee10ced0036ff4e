/*
 * Turns a text description of a glyph sheet into metrics in points and atlas uvs, then lays out
 * text with them. The constructor fills the glyph and kerning maps line by line, and layout only
 * looks things up in them. The `common` line has to come before the `char` and `kerning` lines,
 * because it sets the ratio that converts their numbers. In laid-out text y points up: the first
 * line hangs down from 0 and later ones lie below it. Quads point at glyphs stored in the font, so
 * the font must outlive them.
 */
#include "framework/text/FFont.h"

#include "framework/atlas/FAtlas.h"
#include "framework/core/Vexlo.h"
#include "framework/core/VexloException.h"
#include "framework/qv/QVStringExtensions.h"
#include "platform/Resources.h"

#include <fmt/format.h>

namespace {

constexpr const char* MALFORMED = "Your font file is messed up";

// The pieces are views into `text` and must not outlive it. Dropping the empty ones lets columns
// be padded with several spaces, which ReadCommon depends on, as it goes by position.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

/// The number in "key=number".
int ValueOf(std::string_view word) {
    // Without a '=', `find` gives npos and npos + 1 wraps to 0, so the whole word is parsed.
    const auto value = ParseNumber<int>(word.substr(word.find('=') + 1));
    if (!value)
        throw VexloException(fmt::format("{}: '{}' is not a whole number", MALFORMED, word));
    return *value;
}

// The first word with exactly this key counts, so "x" does not pick up "xoffset=3". A missing key
// gives nothing, but a key with a malformed number throws.
std::optional<int> FindValue(std::span<const std::string_view> words, std::string_view key) {
    for (const std::string_view word : words) {
        if (word.substr(0, word.find('=')) == key)
            return ValueOf(word);
    }
    return std::nullopt;
}

Rect BoundsOf(const std::vector<FLetterQuad>& quads, float top, float lineStep) {
    // Screens are laid out around these odd bounds of an empty line.
    if (quads.empty())
        return {0, 0, top, top - lineStep};
    // Every quad is looked at, since negative kerning or spacing can put a later letter to the
    // left of an earlier one.
    float left = quads.front().rect.xMin();
    float right = quads.front().rect.xMax();
    for (const FLetterQuad& quad : quads) {
        left = std::min(left, quad.rect.xMin());
        right = std::max(right, quad.rect.xMax());
    }
    return {left, top - lineStep, right - left, lineStep};
}

} // namespace

FFont::FFont(std::string name, FAtlasElement* element, const std::string& configPath, float offsetX, float offsetY,
             FTextParams textParams)
    : _name(std::move(name)), _element(element), _offsetX(offsetX), _offsetY(offsetY), _textParams(textParams) {
    const auto description = platform::Resources::Get().Read(configPath + ".txt");
    if (!description)
        throw VexloException("Couldn't find font config file " + configPath);
    ReadDescription(*description);
}

void FFont::ReadDescription(std::string_view description) {
    // A description that breaks its lines with bare carriage returns stays in one piece here and
    // is split again at those.
    auto lines = SplitDroppingEmpty(description, '\n');
    if (lines.size() < 2)
        lines = SplitDroppingEmpty(description, '\r');
    if (lines.size() < 2)
        throw VexloException(MALFORMED);

    for (const std::string_view line : lines) {
        const auto words = SplitDroppingEmpty(Trim(line), ' ');
        const std::string_view kind = words.empty() ? "" : words.front();
        // Kinds are compared whole, so a line such as "chars count=95" is passed over, as is any
        // other kind.
        if (kind == "common")
            ReadCommon(words);
        else if (kind == "char")
            ReadChar(words);
        else if (kind == "kerning")
            ReadKerning(words);
    }
}

// By position, whatever the keys: "common lineHeight=... base=... scaleW=...".
void FFont::ReadCommon(Words words) {
    if (words.size() < 4 || ValueOf(words[3]) <= 0)
        throw VexloException(MALFORMED);
    // A description 512 wide for a sheet of 256 pixels gives 0.5. This has to be set before the
    // line height, which ToPoints multiplies by it.
    _configRatio = _element->sourcePixelSize.x / static_cast<float>(ValueOf(words[3]));
    _lineHeight = ToPoints(ValueOf(words[1]));
}

// Keys the line lacks count as 0, and a repeated id replaces the earlier glyph.
void FFont::ReadChar(Words words) {
    const auto value = [&](std::string_view key) { return FindValue(words, key).value_or(0); };
    const auto pixels = [&](std::string_view key) { return _configRatio * static_cast<float>(value(key)); };

    // The description knows the whole sheet; the atlas may hold it trimmed.
    const float left = pixels("x") - _element->sourceRect.x * Vexlo::resourceScale;
    // The description counts y down from the top of the sheet, while uvs count up, hence the
    // subtraction from yMax below. With y = 10, height = 20, a ratio of 1 and nothing trimmed, the
    // bottom is 30; in a texture 256 high whose yMax is 1, the uv rect starts at 1 - 30/256, about
    // 0.88.
    const float bottom = pixels("y") + pixels("height") - _element->sourceRect.y * Vexlo::resourceScale;
    const Vector2 texture = _element->atlas->textureSize();
    const Rect uvRect{_element->uvRect.x + left / texture.x, _element->uvRect.yMax() - bottom / texture.y,
                      pixels("width") / texture.x, pixels("height") / texture.y};

    const auto id = static_cast<char32_t>(value("id"));
    _charInfosByID[id] = {.charID = id,
                          .width = ToPoints(value("width")),
                          .height = ToPoints(value("height")),
                          .uvRect = uvRect,
                          .uvs = QuadOf(uvRect),
                          .offsetX = id == U' ' ? 0 : ToPoints(value("xoffset")),
                          .offsetY = id == U' ' ? 0 : ToPoints(value("yoffset")),
                          .xadvance = ToPoints(value("xadvance"))};
}

void FFont::ReadKerning(Words words) {
    if (const auto first = FindValue(words, "first"))
        _kernings[{*first, FindValue(words, "second").value_or(0)}] = ToPoints(FindValue(words, "amount").value_or(0));
}

// From pixels of the description to pixels of the sheet, then to points: 40 at a ratio of 0.5 and
// an inverse scale of 0.5 is 10.
float FFont::ToPoints(int described) const {
    return static_cast<float>(described) * _configRatio * Vexlo::resourceScaleInverse;
}

std::vector<FLetterQuadLine> FFont::GetQuadInfoForText(std::string_view text, FTextParams labelTextParams) const {
    const float lineHeightOffset = labelTextParams.lineHeightOffset + _textParams.lineHeightOffset;
    const float spacing = labelTextParams.kerningOffset + _textParams.kerningOffset;
    const float lineStep = _lineHeight + lineHeightOffset;

    std::vector<FLetterQuadLine> lines;
    float top = 0;
    // With a line height of 20 and a total offset of 2, the tops are 0, -22, -44. An empty line
    // still takes its step.
    for (const std::string_view lineText : Split(text, '\n')) {
        FLetterQuadLine& line = lines.emplace_back();
        line.quads = LayOutLine(lineText, top, spacing);
        line.bounds = BoundsOf(line.quads, top, lineStep);
        line.bounds.height += lineHeightOffset;
        top -= lineStep;
    }
    return lines;
}

std::vector<FLetterQuad> FFont::LayOutLine(std::string_view text, float top, float spacing) const {
    std::vector<FLetterQuad> quads;
    quads.reserve(text.size());
    float pen = 0;
    for (char32_t previous = 0; !text.empty();) {
        const char32_t character = TakeCodePoint(text);
        const FCharInfo& glyph = GetCharInfo(character);
        // The first letter cancels its own offset, so its image starts at exactly 0. With an
        // offset of 2 and an advance of 10 the pen goes from -2 to 8; a kerning of -1 then starts
        // the next letter from 7.
        pen = quads.empty() ? -glyph.offsetX : pen + GetKerning(previous, character) + spacing;
        quads.push_back({&glyph, {pen + glyph.offsetX, top - glyph.offsetY - glyph.height, glyph.width, glyph.height}});
        pen += glyph.xadvance;
        previous = character;
    }
    return quads;
}

const FCharInfo& FFont::GetCharInfo(char32_t character) const {
    // Static, because callers keep a reference or pointer to it. Its zero sizes still produce a
    // quad, so the count of quads matches the count of characters.
    static constexpr FCharInfo MISSING;
    const auto found = _charInfosByID.find(character);
    return found == _charInfosByID.end() ? MISSING : found->second;
}

float FFont::GetKerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

std::optional<FAtlasElement> FFont::GetElementForChar(char32_t character) const {
    // Checked first, because GetCharInfo would answer with the empty glyph instead of reporting
    // the lack.
    if (!_charInfosByID.contains(character))
        return std::nullopt;
    const FCharInfo& glyph = GetCharInfo(character);
    const Vector2 size{glyph.width, glyph.height};
    return FAtlasElement{.indexInAtlas = -1,
                         .atlas = _element->atlas,
                         .atlasIndex = _element->atlasIndex,
                         .uvRect = glyph.uvRect,
                         .uvs = glyph.uvs,
                         .sourceRect = {0, 0, size.x, size.y},
                         .sourceSize = size,
                         .sourcePixelSize = size * Vexlo::resourceScale,
                         .isTrimmed = true};
}
