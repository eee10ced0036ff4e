/*
 * Both containment tests come down to the overlap test, whose comparisons let equal coordinates
 * pass. That is what makes the edges part of the rectangle.
 */
#pragma once

#include "framework/math/Vector2.h"
#include "framework/qv/QVLog.h"

#include <fmt/core.h>

#include <string>

/// A rectangle that, unlike `Rect`, includes all four of its edges.
struct QVRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool Contains(Vector2 point) const { return Contains(point.x, point.y); }
    // The point becomes a rectangle of no size: with x 0 and width 10, a `checkX` of 10 passes and
    // 10.5 fails.
    constexpr bool Contains(float checkX, float checkY) const { return CheckIntersect({checkX, checkY, 0, 0}); }

    constexpr bool CheckIntersect(const QVRect& other) const {
        return other.x <= x + width && x <= other.x + other.width && other.y <= y + height &&
               y <= other.y + other.height;
    }

    std::string ToString() const { return fmt::format("x:{} y:{} w:{} h:{}", x, y, width, height); }
    void Log(std::string_view name) const { LogNamed(name, ToString()); }

    constexpr bool operator==(const QVRect&) const = default;
};
