/*
 * Splits each axis into cropped stretches on its own, then pairs one stretch across with one up to
 * form a tile.
 */
#include "framework/math/Tiling.h"

#include "framework/qv/QVMath.h"

#include <algorithm>

// Needs an index from 0 to `count() - 1`; with no tiles the division would be by zero.
Tiling::Tile Tiling::At(int index) const {
    const Stretch x = _across.At(index % _across.count);
    const Stretch y = _up.At(index / _across.count);
    return {QuadOfExtents(x.from, x.to, y.from, y.to), QuadOfExtents(x.uvFrom, x.uvTo, y.uvFrom, y.uvTo)};
}

Tiling::Axis::Axis(float start, float length, float tileLength, float scroll)
    : start(start), length(length), tileLength(tileLength), shift(QVMath::Mod(scroll, tileLength)) {
    const float tiles = std::ceil((shift + length) / tileLength);
    // A tile length of 0 gives no finite quotient, so the count stays 0. With length 100, tile
    // length 32 and shift 10, 110 / 32 rounds up to 4 tiles.
    if (length >= 0 && std::isfinite(tiles))
        count = static_cast<int>(tiles);
}

// Neighbours compute their common edge by the same steps, so that no rounding opens a seam.
Tiling::Stretch Tiling::Axis::At(int index) const {
    const auto edge = [this](int tile) { return tileLength * static_cast<float>(tile) - shift; };
    const float from = std::max(edge(index), 0.0f);
    const float to = std::min(edge(index + 1), length);
    // In that example tile 0 covers 0 to 22 with uv 0.3125 to 1, and tile 3 covers 86 to 100 with
    // uv 0 to 0.4375.
    return {start + from, start + to, (from - edge(index)) / tileLength, (to - edge(index)) / tileLength};
}
