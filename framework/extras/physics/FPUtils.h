#pragma once

#include "framework/math/Vector2.h"

#include <vector>

/// The corners of a closed outline, in either direction.
using Polygon = std::vector<Vector2>;

/// Plane geometry for colliders.
namespace FPUtils {

Vector2 PointsToMeters(Vector2 points);
Vector2 MetersToPoints(Vector2 meters);

/// Positive when `c` lies to the left of the line from `a` to `b`, negative to the right, 0 on it.
double Side(Vector2 a, Vector2 b, Vector2 c);
/// Whether two segments have any point in common.
bool DoSegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
/// Positive for a counter-clockwise polygon.
double SignedArea(const Polygon& polygon);

/// Whether the outline is finite, encloses an area and neither crosses nor touches itself.
bool CheckIfSimple(const Polygon& polygon);
/// Throws `VexloException` unless the polygon is simple.
void RequireSimple(const Polygon& polygon);
bool CheckIfConvex(const Polygon& polygon);

/// Three corner indices for each triangle, counter-clockwise, found by ear clipping. The polygon must be simple.
std::vector<int> Triangulate(const Polygon& polygon);

} // namespace FPUtils
