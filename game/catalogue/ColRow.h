#pragma once

/// A cell of a grid; columns count from the left and rows from the bottom.
struct ColRow {
    int col = 0;
    int row = 0;

    constexpr bool operator==(const ColRow&) const = default;
};
