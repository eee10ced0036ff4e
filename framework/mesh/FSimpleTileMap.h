#pragma once

#include "framework/mesh/FMeshNode.h"

/// A grid of elements from one atlas, row by row from the bottom left.
class FSimpleTileMap : public FMeshNode {
public:
    using Elements = std::vector<FAtlasElement*>;

    /// Raises unless there is one element for each tile.
    FSimpleTileMap(const Elements& elements, int cols, int rows, float tileWidth, float tileHeight);

    const Elements& elements() const { return _elements; }
    void SetElements(const Elements& elements);

    float anchorX() const { return _anchor.x; }
    float anchorY() const { return _anchor.y; }
    void SetAnchorX(float anchorX) { SetAnchor(anchorX, _anchor.y); }
    void SetAnchorY(float anchorY) { SetAnchor(_anchor.x, anchorY); }
    void SetAnchor(float anchorX, float anchorY);

    float width() const { return _tileSize.x * static_cast<float>(_cols); }
    float height() const { return _tileSize.y * static_cast<float>(_rows); }

    /// The centre of a tile.
    Vector2 GetTilePosition(int col, int row) const { return GetTileRect(col, row).center(); }
    /// Null outside the grid.
    FAtlasElement* GetTileElement(int col, int row) const;

private:
    Rect GetTileRect(int col, int row) const;
    void UpdateMesh();

    Elements _elements;
    int _cols;
    int _rows;
    Vector2 _tileSize;
    Vector2 _anchor{0.5f, 0.5f};
};
