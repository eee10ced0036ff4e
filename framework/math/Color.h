/*
 * Holds a colour as four floats, multiplies and blends it, and turns it into bytes for the
 * renderer.
 */
#pragma once

#include "platform/Rgba.h"

#include <algorithm>

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color white;
    static const Color black;

    /// Channels beyond 0..1 are clamped.
    constexpr platform::Rgba ToRgba() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        // A channel that is not a number becomes 0, because `max` then keeps its first argument.
        // Adding 0.5 rounds to the nearest byte: 0.5 gives 128, and 1 gives 255.
        return static_cast<std::uint8_t>(std::min(std::max(0.0f, channel), 1.0f) * 255.0f + 0.5f);
    }
};

// Defined outside the struct, because `Color` is still incomplete inside its own body.
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};

/// `amount` is clamped to 0..1.
constexpr Color Lerp(Color from, Color to, float amount) {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
