/*
 * Covers an area with copies of one image, a quad for each. Size, scroll and anchor feed a Tiling
 * that is made on demand and gives the number of tiles and the corners and uvs of each. A layout
 * change recounts the quads and marks the mesh dirty, and filling the layer writes that same
 * number.
 */
#include "framework/sprites/FRepeatSprite.h"

#include "framework/atlas/FAtlas.h"
#include "framework/core/VexloException.h"
#include "framework/math/Tiling.h"
#include "framework/render/FFacetRenderLayer.h"

FRepeatSprite::FRepeatSprite(std::string_view elementName, float width, float height, float scrollX, float scrollY)
    : FSprite(elementName), _size{width, height}, _scroll{scrollX, scrollY} {
    // The base constructor ran its own version, for one quad and before the size was set, so the
    // layout is worked out again here.
    FRepeatSprite::UpdateLocalVertices();
}

void FRepeatSprite::SetLayoutValue(float& field, float value) {
    if (std::exchange(field, value) != value)
        UpdateLocalVertices();
}

Tiling FRepeatSprite::tiling() const {
    return {_localRect, element()->sourceSize, _scroll};
}

void FRepeatSprite::UpdateLocalVertices() {
    // Checked here and not just at construction, because a change of element also leads here.
    if (!element()->atlas->isSingleImage())
        throw VexloException(
            "FRepeatSprite must be used with a single image, not an atlas! Use Vexlo.atlasManager.LoadImage()");
    _textureRect = _localRect = {-anchorX() * _size.x, -anchorY() * _size.y, _size.x, _size.y};
    // Must follow the assignment of the local rectangle, which tiling() reads.
    SetNumberOfFacetsNeeded(tiling().count());
    MarkMeshDirty();
}

// The device does not repeat uvs, so each repeat is a quad.
void FRepeatSprite::PopulateRenderLayer(FFacetRenderLayer& layer) {
    const Tiling tiles = tiling();
    for (int i = 0; i < tiles.count(); i++) {
        const auto [corners, uvs] = tiles.At(i);
        layer.WriteQuad(firstFacetIndex() + i, concatenatedMatrix(), corners, uvs, vertexColor());
    }
}
