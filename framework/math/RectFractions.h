#pragma once

#include "framework/math/Quad.h"

/// The point at some fractions of a rectangle's width and height, from its bottom-left corner.
constexpr Vector2 PointWithin(const Rect& rect, Vector2 fractions) {
    return {rect.x + fractions.x * rect.width, rect.y + fractions.y * rect.height};
}

constexpr Quad QuadWithin(const Rect& rect, Quad fractions) {
    for (Vector2& corner : fractions)
        corner = PointWithin(rect, corner);
    return fractions;
}
