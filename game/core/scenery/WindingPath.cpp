/*
 * Draws a random path by walking down a grid from its top row, then flips or transposes the
 * result, so that one walk serves every direction. `WalkDown` adds a cell beyond each end.
 * `GenerateWindingPath` uses these two only as neighbours, so that `ShapeBetween` can also shape
 * the first and last tiles.
 */
#include "game/core/scenery/WindingPath.h"

#include "framework/qv/QVRandom.h"

namespace {

constexpr float TURN_CHANCE_PER_STEP = 0.4f;

/// The nearer the far edge, the likelier a turn may lead out through a side.
int DrawTurnTarget(Cell at, int width, int height) {
    // With a height of 10 the chance is 0.125 in row 9 and about 1 in row 2.
    const float chanceOfLeaving = (1 - static_cast<float>(at.row) / static_cast<float>(height)) * 1.25f;
    const int margin = QVRandom::Float() < chanceOfLeaving ? 0 : 1;
    return std::clamp(at.col + QVRandom::Range(-4, 4), margin, width - 1 - margin);
}

/// Walks down from the top edge. The first and the last cell lie just outside the grid.
std::vector<Cell> WalkDown(int width, int height) {
    Cell at{QVRandom::Range(1, width - 1), height - 1};
    std::vector<Cell> cells{{at.col, height}, at};
    for (float turnChance = 0; at.row > 0 && at.col > 0 && at.col < width - 1;) {
        // The chance is 0 after a turn, so a step down comes next and the path cannot run back
        // over itself. It then grows to 0.4, 0.8 and 1.2, which makes a turn certain after three
        // steps.
        if (QVRandom::Float() >= turnChance) {
            at.row--;
            cells.push_back(at);
            turnChance += TURN_CHANCE_PER_STEP;
            continue;
        }
        for (const int target = DrawTurnTarget(at, width, height); at.col != target; cells.push_back(at))
            at.col += target > at.col ? 1 : -1;
        turnChance = 0;
    }
    cells.push_back(at.row == 0 ? Cell{at.col, -1} : Cell{at.col == 0 ? -1 : width, at.row});
    return cells;
}

PathShape ShapeBetween(Cell before, Cell cell, Cell after) {
    const bool top = std::max(before.row, after.row) > cell.row;
    const bool bottom = std::min(before.row, after.row) < cell.row;
    const bool left = std::min(before.col, after.col) < cell.col;
    // Neighbours both above and below, or neither, make a straight piece.
    if (top == bottom)
        return top ? PathShape::TopBottom : PathShape::LeftRight;
    if (top)
        return left ? PathShape::TopLeft : PathShape::TopRight;
    return left ? PathShape::BottomLeft : PathShape::BottomRight;
}

} // namespace

std::vector<PathCell> GenerateWindingPath(int cols, int rows) {
    if (cols < LEAST_GRID_SIDE || rows < LEAST_GRID_SIDE)
        return {};
    const bool isFlipped = QVRandom::Float() < 0.5f;
    const bool isTransposed = QVRandom::Float() < 0.5f;
    const int width = isTransposed ? rows : cols;
    const int height = isTransposed ? cols : rows;

    std::vector<Cell> cells = WalkDown(width, height);
    for (Cell& cell : cells) {
        // Flips before transposing, while rows still count along the walk's height.
        if (isFlipped)
            cell.row = height - 1 - cell.row;
        // In a grid of 6 columns and 8 rows the width is 8, so column 1, row 5 becomes column 5,
        // row 6.
        if (isTransposed)
            cell = {cell.row, width - 1 - cell.col};
    }

    std::vector<PathCell> path;
    for (std::size_t i = 1; i + 1 < cells.size(); i++)
        path.push_back({cells[i], ShapeBetween(cells[i - 1], cells[i], cells[i + 1])});
    return path;
}
