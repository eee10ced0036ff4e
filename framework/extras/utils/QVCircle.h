#pragma once

#include "framework/qv/QVRectExtensions.h"

/// A circle for overlap tests. Shapes that only touch count as overlapping.
struct QVCircle {
    Vector2 center;
    float radius = 0;

    constexpr float radiusSquared() const { return radius * radius; }

    constexpr bool CheckIntersectWithRect(Rect rect) const { return ::CheckIntersectWithCircle(rect, center, radius); }
    constexpr bool CheckIntersectWithCircle(QVCircle other) const {
        const float reach = radius + other.radius;
        return (center - other.center).sqrMagnitude() <= reach * reach;
    }
};
