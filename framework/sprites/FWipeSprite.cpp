/*
 * Shows part of a sprite as a single quad, cut by fractions that apply equally to its local
 * rectangle and its uvs, so the picture is uncovered without stretching.
 */
#include "framework/sprites/FWipeSprite.h"

#include "framework/math/RectFractions.h"
#include "framework/render/FFacetRenderLayer.h"

// 0 out of 0 is NaN, which compares false with everything, so std::max returns its first argument,
// 0.
void FWipeSprite::SetAmount(float& field, float amount) {
    // In this order a progress of 0 out of 0 shows nothing.
    const float clamped = std::min(std::max(0.0f, amount), 1.0f);
    if (std::exchange(field, clamped) != clamped)
        MarkMeshDirty();
}

void FWipeSprite::PopulateRenderLayer(FFacetRenderLayer& layer) {
    const float left = 1 - _right;
    const float bottom = 1 - _top;
    // The picture shown is where the wipes overlap. With right at 0.3 it starts at 0.7; a left of
    // 0.5 would end before that, so the maximum makes the width 0 instead of turning the quad
    // inside out.
    const Quad shown = QuadOfExtents(left, std::max(left, _left), bottom, std::max(bottom, _bottom));
    layer.WriteQuad(firstFacetIndex(), concatenatedMatrix(), QuadWithin(_localRect, shown),
                    QuadWithin(element()->uvRect, shown), vertexColor());
}
