/*
 * Makes changed copies of a `Rect`, leaving the caller's own as it was, and tests rectangles for
 * overlap with each other and with circles.
 */
#pragma once

#include "framework/math/Rect.h"

#include <algorithm>

// Every side moves out by `amount`: x 10 and width 20 with an amount of 5 become 5 and 30.
constexpr Rect CloneWithExpansion(Rect rect, float amount) {
    return {rect.x - amount, rect.y - amount, rect.width + amount * 2, rect.height + amount * 2};
}

// The position scales too, so the rectangle moves relative to the origin instead of growing in
// place.
constexpr Rect CloneAndScale(Rect rect, float scaleX, float scaleY) {
    return {rect.x * scaleX, rect.y * scaleY, rect.width * scaleX, rect.height * scaleY};
}

constexpr Rect CloneAndMultiply(Rect rect, float multiplier) {
    return CloneAndScale(rect, multiplier, multiplier);
}

constexpr Rect CloneAndOffset(Rect rect, float offsetX, float offsetY) {
    return {rect.x + offsetX, rect.y + offsetY, rect.width, rect.height};
}

// The offset is not scaled: x 10 with scale 2 and offset 3 gives 23.
constexpr Rect CloneAndScaleThenOffset(Rect rect, float scaleX, float scaleY, float offsetX, float offsetY) {
    return CloneAndOffset(CloneAndScale(rect, scaleX, scaleY), offsetX, offsetY);
}

/// Rectangles that only touch count as overlapping.
constexpr bool CheckIntersect(Rect rect, Rect other) {
    return other.xMin() <= rect.xMax() && rect.xMin() <= other.xMax() && other.yMin() <= rect.yMax() &&
           rect.yMin() <= other.yMax();
}

constexpr Vector2 GetClosestInteriorPoint(Rect rect, Vector2 target) {
    return {std::min(std::max(target.x, rect.xMin()), rect.xMax()),
            std::min(std::max(target.y, rect.yMin()), rect.yMax())};
}

// A centre inside the rectangle is its own closest point, so the distance is 0 and the test
// passes.
constexpr bool CheckIntersectWithCircle(Rect rect, Vector2 center, float radius) {
    return (center - GetClosestInteriorPoint(rect, center)).sqrMagnitude() <= radius * radius;
}
