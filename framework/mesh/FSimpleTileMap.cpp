/*
 * Lays out a fixed grid with one quad for each element. The node itself draws with the whole
 * texture as its element, so the uvs of each tile's element can be used directly as mesh uvs.
 */
#include "framework/mesh/FSimpleTileMap.h"

#include "framework/atlas/FAtlas.h"
#include "framework/core/VexloException.h"

namespace {

/// The whole texture that a grid of these elements is cut from.
FAtlasElement* TextureOfGrid(const FSimpleTileMap::Elements& elements, int cols, int rows) {
    // Negative columns are refused by themselves, since -2 by -3 would match 6 elements. The
    // product is taken in 64 bits so that it cannot overflow. An empty grid passes this check, and
    // then `at(0)` raises.
    if (cols < 0 || std::ssize(elements) != std::int64_t{cols} * rows)
        throw VexloException(
            "FSimpleTileMap - the number of elements does not match the number of rows and columns. It should be "
            "cols*rows = elements.Length");
    return elements.at(0)->atlas->fullElement();
}

} // namespace

FSimpleTileMap::FSimpleTileMap(const Elements& elements, int cols, int rows, float tileWidth, float tileHeight)
    : FMeshNode(FFacetType::Quad, TextureOfGrid(elements, cols, rows)),
      _elements(elements),
      _cols(cols),
      _rows(rows),
      _tileSize{tileWidth, tileHeight} {
    UpdateMesh();
}

void FSimpleTileMap::SetElements(const Elements& elements) {
    // Comes first because it checks the number of elements: if it raises, the old tiles are still
    // in place.
    SetElement(TextureOfGrid(elements, _cols, _rows));
    _elements = elements;
    UpdateMesh();
}

void FSimpleTileMap::SetAnchor(float anchorX, float anchorY) {
    if (const Vector2 anchor{anchorX, anchorY}; std::exchange(_anchor, anchor) != anchor)
        UpdateMesh();
}

FAtlasElement* FSimpleTileMap::GetTileElement(int col, int row) const {
    // With 4 columns, column 1 of row 2 is element 9. Both bounds are checked, as a column of 4
    // would otherwise read from the next row.
    return col >= 0 && col < _cols && row >= 0 && row < _rows ? _elements[row * _cols + col] : nullptr;
}

Rect FSimpleTileMap::GetTileRect(int col, int row) const {
    // With 4 columns of width 10 and an anchor of 0.5, column 0 starts at -20.
    return {_tileSize.x * static_cast<float>(col) - _anchor.x * width(),
            _tileSize.y * static_cast<float>(row) - _anchor.y * height(), _tileSize.x, _tileSize.y};
}

void FSimpleTileMap::UpdateMesh() {
    meshData()->SetFacetCount(_cols * _rows);
    // The reverse of the index in `GetTileElement`: with 4 columns, 9 gives column 1 and row 2.
    for (int i = 0; i < _cols * _rows; i++)
        meshData()->GetQuad(i)->SetPosRect(GetTileRect(i % _cols, i / _cols)).SetUVRectFromElement(_elements[i]);
    meshData()->MarkChanged();
}
