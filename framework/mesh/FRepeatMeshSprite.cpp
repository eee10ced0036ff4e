/*
 * Lays out the quads of a tiled area afresh whenever its size, scroll, anchor or element changes.
 */
#include "framework/mesh/FRepeatMeshSprite.h"

#include "framework/math/Tiling.h"

FRepeatMeshSprite::FRepeatMeshSprite(std::string_view elementName, float width, float height, float scrollX,
                                     float scrollY)
    : FMeshNode(FFacetType::Quad, elementName), _size{width, height}, _scroll{scrollX, scrollY} {
    UpdateMesh();
}

// `field` is one of the sprite's own layout vectors; setting an equal value costs no rebuild.
void FRepeatMeshSprite::SetLayoutValue(Vector2& field, Vector2 value) {
    if (std::exchange(field, value) != value)
        UpdateMesh();
}

void FRepeatMeshSprite::UpdateMesh() {
    // The anchor places the node's origin within the area: at 0.5, a width of 100 starts at -50.
    const Tiling tiling({-_anchor.x * _size.x, -_anchor.y * _size.y, _size.x, _size.y}, element()->sourceSize, _scroll);
    // The count must be set first, so that `GetQuad` finds a quad for every tile.
    meshData()->SetFacetCount(tiling.count());
    for (int i = 0; i < tiling.count(); i++) {
        const auto [corners, uvs] = tiling.At(i);
        meshData()->GetQuad(i)->SetPosCorners(corners).SetUVCorners(uvs);
    }
    meshData()->MarkChanged();
}
