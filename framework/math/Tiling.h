#pragma once

#include "framework/math/Quad.h"

/// Cuts a rectangle into repeats of one tile, shifted by a scroll. The tiles along the edges are cropped.
class Tiling {
public:
    struct Tile {
        Quad corners;
        /// As fractions of a whole tile.
        Quad uvs;
    };

    Tiling(const Rect& area, Vector2 tileSize, Vector2 scroll)
        : _across(area.x, area.width, tileSize.x, scroll.x), _up(area.y, area.height, tileSize.y, scroll.y) {}

    /// None for an area of negative size.
    int count() const { return _across.count * _up.count; }
    /// Row by row from the bottom left.
    Tile At(int index) const;

private:
    struct Stretch {
        float from, to, uvFrom, uvTo;
    };

    struct Axis {
        Axis(float start, float length, float tileLength, float scroll);
        Stretch At(int index) const;

        float start, length, tileLength;
        /// How much of the first tile is scrolled out.
        float shift;
        int count = 0;
    };

    Axis _across;
    Axis _up;
};
