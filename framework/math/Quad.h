/*
 * Turns edges or a rectangle into four corners; a negative width or height is not sorted, so it
 * mirrors the quad.
 */
#pragma once

#include "framework/math/Rect.h"

#include <array>

/// Four corners: top-left, top-right, bottom-right, bottom-left.
using Quad = std::array<Vector2, 4>;

constexpr Quad QuadOfExtents(float left, float right, float bottom, float top) {
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

constexpr Quad QuadOf(const Rect& rect) {
    return QuadOfExtents(rect.xMin(), rect.xMax(), rect.yMin(), rect.yMax());
}
