/*
 * Converts colours to and from hue, saturation and luminance by way of their highest and lowest
 * channels. The hue decides which channel holds which extreme, and going back the highest channel
 * decides the hue's third of the circle.
 */
#include "framework/qv/QVColor.h"

#include <cmath>

namespace QVColor {

Color ColorFromHSL(float hue, float sat, float lum, float alpha) {
    const float sixths = std::fmod(hue + 100'000, 1.0f) * 6;
    const float high = lum <= 0.5f ? lum * (1 + sat) : lum + sat - lum * sat;
    // Black ends here because climb divides by high, and a NaN hue because it fails the
    // comparison.
    if (!(high > 0 && sixths >= 0))
        return {lum, lum, lum, alpha};

    const int sextant = static_cast<int>(sixths);
    const float low = 2 * lum - high;
    // Hue 0.25 with saturation 1 and luminance 0.5 gives sixths 1.5, high 1, low 0 and climb 0.5,
    // so sextant 1 returns {0.5, 1, 0}.
    const float climb = high * ((high - low) / high) * (sixths - static_cast<float>(sextant));
    const float rising = low + climb;
    const float falling = high - climb;
    switch (sextant) {
    case 0: return {high, rising, low, alpha};
    case 1: return {falling, high, low, alpha};
    case 2: return {low, high, rising, alpha};
    case 3: return {low, falling, high, alpha};
    case 4: return {rising, low, high, alpha};
    default: return {high, low, falling, alpha};
    }
}

Color ColorFromHSL(QVColorHSL hsl) {
    return ColorFromHSL(hsl.h, hsl.s, hsl.l);
}

QVColorHSL HSLFromColor(Color rgb) {
    constexpr float GREY_TOLERANCE = 0.0001f;
    const auto [low, high] = std::minmax({rgb.r, rgb.g, rgb.b});
    const float delta = high - low;
    const float lum = (high + low) / 2;
    if (delta <= GREY_TOLERANCE)
        return {0, 0, lum};

    const auto distance = [delta, high = high](float channel) { return ((high - channel) / 6 + delta / 2) / delta; };
    float hue = rgb.r == high   ? distance(rgb.b) - distance(rgb.g)
                : rgb.g == high ? 1.0f / 3 + distance(rgb.r) - distance(rgb.b)
                                : 2.0f / 3 + distance(rgb.g) - distance(rgb.r);
    // Red highest with more blue than green lands below 0: {1, 0, 0.5} gives -1/12, which becomes
    // 11/12.
    if (hue < 0)
        hue += 1;
    return {hue, lum < 0.5f ? delta / (high + low) : delta / (2 - high - low), lum};
}

} // namespace QVColor
