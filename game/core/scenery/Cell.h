#pragma once

#include <string_view>

struct CollidableData;
struct RegionTheme;

/// A cell of a pen's grid. Row 0 lies next to the walkway, and rows count upwards.
struct Cell {
    bool operator==(const Cell&) const = default;

    int col = 0;
    int row = 0;
};

/// The two sides of a cell that the path passes through. The numbers are saved.
enum class PathShape { None, TopBottom, LeftRight, TopLeft, TopRight, BottomLeft, BottomRight };

struct PathCell : Cell {
    /// The name of the tile's atlas element.
    std::string_view GetElementNameForTheme(const RegionTheme& theme) const;

    PathShape shape = PathShape::None;
};

struct CollidableCell : Cell {
    /// An index that the theme does not have gives its nearest obstacle.
    const CollidableData& GetCollidableDataForTheme(const RegionTheme& theme) const;

    int index = 0;
};
