/*
 * Draws a panel as up to nine quads cut from one element: corners keep their size, edges stretch
 * along one axis and the centre along both. Setting the insets decides which slices exist and
 * reserves their facets. The layout then finds four cut lines for each axis, in local space and in
 * uvs, and filling the layer pairs neighbouring lines into quads. HasSlice serves both the
 * counting and the writing, which must agree.
 */
#include "framework/sprites/FSliceSprite.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/render/FFacetRenderLayer.h"

namespace {

// Columns run from 0 at the left to 2 at the right, rows from 0 at the bottom to 2 at the top.
struct Slice {
    int column, row;
};

/// The centre, the edges, the corners: the order shows where the borders of a small panel overlap.
constexpr Slice SLICES[] = {{1, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 1}, {0, 2}, {2, 2}, {2, 0}, {0, 0}};

/// An inset gets only what the opposite one leaves of the element.
float FitInset(float inset, float opposite, float elementLength) {
    // On an element 100 long, opposite insets of 70 and 50 become 50 and 30. Insets that fit
    // together stay as they are, and an opposite one longer than the element leaves 0.
    return std::max(0.0f, std::min(inset, elementLength - opposite));
}

} // namespace

FSliceSprite::FSliceSprite(std::string_view elementName, float width, float height, float insetTop, float insetRight,
                           float insetBottom, float insetLeft)
    : FSliceSprite(Vexlo::atlasManager->GetElementWithName(elementName), width, height, insetTop, insetRight,
                   insetBottom, insetLeft) {}

FSliceSprite::FSliceSprite(FAtlasElement* element, float width, float height, float insetTop, float insetRight,
                           float insetBottom, float insetLeft)
    : FSprite(FFacetType::Quad, element, 0), _size{width, height} {
    // The base was given no facets; this call reserves the real number and does the first layout,
    // which the base constructor cannot reach.
    SetInsets(insetTop, insetRight, insetBottom, insetLeft);
}

void FSliceSprite::SetInsets(float insetTop, float insetRight, float insetBottom, float insetLeft) {
    _insetTop = std::max(0.0f, insetTop);
    _insetRight = std::max(0.0f, insetRight);
    _insetBottom = std::max(0.0f, insetBottom);
    _insetLeft = std::max(0.0f, insetLeft);
    // With four positive insets there are 9 slices, with just left and right 3, and with none the
    // centre alone. The panel's size plays no part, so SetWidth and SetHeight need no recount.
    SetNumberOfFacetsNeeded(static_cast<int>(
        std::ranges::count_if(SLICES, [this](Slice slice) { return HasSlice(slice.column, slice.row); })));
    UpdateLocalVertices();
}

void FSliceSprite::SetWidth(float width) {
    if (std::exchange(_size.x, width) != width)
        UpdateLocalVertices();
}

void FSliceSprite::SetHeight(float height) {
    if (std::exchange(_size.y, height) != height)
        UpdateLocalVertices();
}

void FSliceSprite::SetShouldRemoveCenterSlice(bool shouldRemoveCenterSlice) {
    _shouldRemoveCenterSlice = shouldRemoveCenterSlice;
    // The centre keeps its facet when hidden, so a redraw is enough and nothing is recounted.
    MarkMeshDirty();
}

// Tests the insets as set, not as fitted, so one that was fitted down to 0 still has its facet,
// with no width or height in the picture. The centre passes for any insets.
bool FSliceSprite::HasSlice(int column, int row) const {
    return (column == 1 || (column == 0 ? _insetLeft : _insetRight) > 0) &&
           (row == 1 || (row == 0 ? _insetBottom : _insetTop) > 0);
}

void FSliceSprite::UpdateLocalVertices() {
    const Vector2 source = element()->sourceSize;
    const float top = FitInset(_insetTop, _insetBottom, source.y);
    const float right = FitInset(_insetRight, _insetLeft, source.x);
    const float bottom = FitInset(_insetBottom, _insetTop, source.y);
    const float left = FitInset(_insetLeft, _insetRight, source.x);

    _textureRect = _localRect = {-anchorX() * _size.x, -anchorY() * _size.y, _size.x, _size.y};
    // For a width of 100, a centred anchor and insets of 10 and 20, the lines are -50, -40, 30 and
    // 50. At a width of 20 they are -10, 0, -10 and 10: the inner two have crossed and the borders
    // overlap.
    _x = {_localRect.xMin(), _localRect.xMax(), left, right};
    _y = {_localRect.yMin(), _localRect.yMax(), bottom, top};

    const Rect& uv = element()->uvRect;
    // The insets become fractions of the source size: 10 of 100 pixels on a uv width of 0.5 is
    // 0.05.
    _u = {uv.xMin(), uv.xMax(), uv.width * left / source.x, uv.width * right / source.x};
    _v = {uv.yMin(), uv.yMax(), uv.height * bottom / source.y, uv.height * top / source.y};
    MarkMeshDirty();
}

void FSliceSprite::PopulateRenderLayer(FFacetRenderLayer& layer) {
    const platform::Rgba color = vertexColor();
    int facet = firstFacetIndex();
    for (const Slice slice : SLICES) {
        const auto quadOf = [slice](const Cuts& across, const Cuts& up) {
            return QuadOfExtents(across.lines[slice.column], across.lines[slice.column + 1], up.lines[slice.row],
                                 up.lines[slice.row + 1]);
        };
        // The facet number advances only for slices that exist, so they fill the reserved range
        // without gaps.
        if (HasSlice(slice.column, slice.row))
            layer.WriteQuad(facet++, concatenatedMatrix(), quadOf(_x, _y), quadOf(_u, _v), color);
    }
    // Relies on the centre being first in SLICES and always present, which puts it in the first
    // facet.
    if (_shouldRemoveCenterSlice)
        layer.HideFacet(firstFacetIndex());
}
