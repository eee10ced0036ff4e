#pragma once

#include "framework/math/Vector2.h"

/// A rectangle by its lower-left corner and its size. A negative width or height is kept as it is.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float xMin() const { return x; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMin() const { return y; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Includes the left and bottom edges, not the other two. A point that is not a number lies outside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};
