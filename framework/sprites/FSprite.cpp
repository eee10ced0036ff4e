/*
 * Places one element as a quad. The element and the anchor give two rectangles, one for the whole
 * untrimmed picture and one for the part that is drawn; they are worked out again when either
 * changes. A colour change moves nothing, so it just marks the mesh for rewriting.
 */
#include "framework/sprites/FSprite.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/render/FFacetRenderLayer.h"

FSprite::FSprite(std::string_view elementName) : FSprite(Vexlo::atlasManager->GetElementWithName(elementName)) {}

FSprite::FSprite(const FFacetType& facetType, FAtlasElement* element, int numberOfFacetsNeeded)
    : FFacetElementNode(facetType, element, numberOfFacetsNeeded) {
    // A virtual call from this constructor would not reach an override anyway; the qualified name
    // makes that plain.
    FSprite::UpdateLocalVertices();
}

void FSprite::SetColor(Color color) {
    if (std::exchange(_color, color) != color)
        MarkMeshDirty();
}

void FSprite::SetSize(float width, float height) {
    // Both setters are virtual: a plain sprite changes its scale, while a sliced or repeated one
    // changes its area.
    SetWidth(width);
    SetHeight(height);
}

void FSprite::SetAnchor(Vector2 anchor) {
    if (std::exchange(_anchor, anchor) != anchor)
        UpdateLocalVertices();
}

void FSprite::UpdateLocalVertices() {
    const Vector2 size = element()->sourceSize;
    const Rect& trimmed = element()->sourceRect;
    _textureRect = {-_anchor.x * size.x, -_anchor.y * size.y, size.x, size.y};
    // The trimmed rectangle is measured from the top, but local y runs upwards. With a height of
    // 100 and a trimmed part from 10 to 40, the part starts 60 above the bottom.
    _localRect = {_textureRect.x + trimmed.x, _textureRect.y + (size.y - trimmed.yMax()), trimmed.width,
                  trimmed.height};
    MarkMeshDirty();
}

void FSprite::PopulateRenderLayer(FFacetRenderLayer& layer) {
    layer.WriteQuad(firstFacetIndex(), concatenatedMatrix(), QuadOf(_localRect), element()->uvs, vertexColor());
}

Rect FSprite::ToContainer(const Rect& rect) const {
    // A negative scale gives a negative width or height, with x or y then at the opposite edge.
    return {rect.x * scaleX() + x(), rect.y * scaleY() + y(), rect.width * scaleX(), rect.height * scaleY()};
}
