#pragma once

#include "framework/math/Color.h"

#include <cstdint>
#include <string_view>

/// Hue (a fraction of the full circle), saturation and luminance, each from 0 to 1.
struct QVColorHSL {
    float h = 0;
    float s = 0;
    float l = 0;
};

/// Colours from other ways of writing them.
namespace QVColor {

/// An opaque colour from 0xRRGGBB.
constexpr Color GetColorFromHex(std::uint32_t hex) {
    return {static_cast<float>(hex >> 16) / 255, static_cast<float>((hex >> 8) & 255) / 255,
            static_cast<float>(hex & 255) / 255, 1};
}

/// Any hue wraps round the circle, and is rounded to 1/128 of it.
Color ColorFromHSL(float hue, float sat, float lum, float alpha = 1);
Color ColorFromHSL(QVColorHSL hsl);
QVColorHSL HSLFromColor(Color rgb);

// Placeholders for colours written as text: they ignore it, and give opaque red and opaque green.
constexpr Color ColorFromRGBString(std::string_view /*rgbString*/) {
    return {1, 0, 0, 1};
}
constexpr Color ColorFromHSLString(std::string_view /*hslString*/) {
    return {0, 1, 0, 1};
}

} // namespace QVColor

constexpr Color CloneWithNewAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

constexpr Color CloneWithMultipliedAlpha(Color color, float alpha) {
    return CloneWithNewAlpha(color, color.a * alpha);
}
