#pragma once

#include "framework/atlas/FAtlasElement.h"
#include "framework/text/FLetterQuad.h"
#include "framework/text/FTextParams.h"

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

/// A bitmap font: a glyph sheet in an atlas, and a description of it in the BMFont text format.
class FFont {
public:
    /// Reads the resource `configPath` + ".txt". The offsets shift every letter.
    FFont(std::string name, FAtlasElement* element, const std::string& configPath, float offsetX, float offsetY,
          FTextParams textParams);

    /// Lays out UTF-8 text: one line more than it has line feeds. What the font lacks gets a quad of no size.
    std::vector<FLetterQuadLine> GetQuadInfoForText(std::string_view text, FTextParams labelTextParams) const;

    /// An unregistered element that shows one glyph, or nothing when the font lacks it.
    std::optional<FAtlasElement> GetElementForChar(char32_t character) const;

    const std::string& name() const { return _name; }
    FAtlasElement* element() const { return _element; }
    FTextParams textParams() const { return _textParams; }
    float offsetX() const { return _offsetX; }
    float offsetY() const { return _offsetY; }

private:
    using Words = std::span<const std::string_view>;

    void ReadDescription(std::string_view description);
    void ReadCommon(Words words);
    void ReadChar(Words words);
    void ReadKerning(Words words);
    float ToPoints(int described) const;

    std::vector<FLetterQuad> LayOutLine(std::string_view text, float top, float spacing) const;
    const FCharInfo& GetCharInfo(char32_t character) const;
    float GetKerning(char32_t first, char32_t second) const;

    std::string _name;
    FAtlasElement* _element;
    float _offsetX;
    float _offsetY;
    FTextParams _textParams;
    std::unordered_map<char32_t, FCharInfo> _charInfosByID;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
    float _lineHeight = 0;
    /// Pixels of the sheet in the atlas for each pixel of the description.
    float _configRatio = 1;
};
