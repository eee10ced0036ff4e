#pragma once

#include "game/core/scenery/Cell.h"

#include <vector>

/// A grid with fewer columns or rows than this stays bare.
inline constexpr int LEAST_GRID_SIDE = 4;

/// A random path in unit steps, from one edge of the grid to the opposite edge or out through a side.
std::vector<PathCell> GenerateWindingPath(int cols, int rows);
