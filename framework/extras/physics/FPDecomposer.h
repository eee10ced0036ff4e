#pragma once

#include "framework/extras/physics/FPUtils.h"

/// Splits polygons into convex ones by cutting at one reflex corner after another (Bayazit's method).
namespace FPDecomposer {

inline constexpr std::size_t MAX_POLYGON_VERTICES = 50;

/// The pieces run counter-clockwise. Throws `VexloException` unless the polygon is simple.
std::vector<Polygon> Decompose(Polygon polygon);

} // namespace FPDecomposer
