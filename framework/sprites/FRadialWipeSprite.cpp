/*
 * Draws a slice of a pie as a fan of triangles around the centre, cut wherever the sweep passes a
 * corner of the rectangle. Points are found on a unit square and then mapped into both the local
 * rectangle and the element's uvs, so the picture is uncovered, not squeezed. The setters just
 * store values and mark the mesh dirty; the geometry is made when the layer is filled.
 */
#include "framework/sprites/FRadialWipeSprite.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/math/RectFractions.h"
#include "framework/qv/QVMath.h"
#include "framework/render/FFacetRenderLayer.h"

namespace {

/// A full turn passes four corners, which cut it in five.
constexpr int TRIANGLE_COUNT = 5;
constexpr Vector2 CENTER{0.5f, 0.5f};

/// Where a ray from the centre leaves the unit square.
Vector2 RimPoint(float angle) {
    const Vector2 direction = QVMath::GetOffsetFromAngle(angle - 90, 1);
    // Dividing by twice the larger component makes that one exactly half, which puts the point on
    // the rim: (0.6, 0.8) becomes (0.375, 0.5), and the point is (0.875, 1).
    return CENTER + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

FRadialWipeSprite::FRadialWipeSprite(std::string_view elementName, bool isClockwise, float baseAngle, float percentage)
    : FSprite(FFacetType::Triangle, Vexlo::atlasManager->GetElementWithName(elementName), TRIANGLE_COUNT),
      _isClockwise(isClockwise) {
    SetBaseAngle(baseAngle);
    SetPercentage(percentage);
}

void FRadialWipeSprite::SetBaseAngle(float baseAngle) {
    _baseAngle = QVMath::Mod(baseAngle, 360.0f);
    MarkMeshDirty();
}

void FRadialWipeSprite::SetPercentage(float percentage) {
    _percentage = std::clamp(percentage, 0.0f, 1.0f);
    MarkMeshDirty();
}

void FRadialWipeSprite::SetIsClockwise(bool isClockwise) {
    _isClockwise = isClockwise;
    MarkMeshDirty();
}

void FRadialWipeSprite::PopulateRenderLayer(FFacetRenderLayer& layer) {
    const float sweep = _percentage * 360;
    // An anticlockwise wipe starts at its far end, so the loop below can run upwards in both
    // cases. A quarter turn from 90 covers 0 to 90.
    float from = _isClockwise ? _baseAngle : _baseAngle - sweep;
    const float end = from + sweep;
    // The first corner strictly after the start: 45 for a start of 0, 135 for 45, and -45 for -90.
    float nextCorner = std::floor((from + 45) / 90) * 90 + 45;

    int vertex = firstFacetIndex() * 3;
    for (int i = 0; i < TRIANGLE_COUNT; i++, nextCorner += 90) {
        // All five triangles are written even for a small sweep, and the spare ones have no area.
        // Half a turn from 0 ends them at 45, 135, 180, 180 and 180.
        const float to = std::min(nextCorner, end);
        for (const Vector2 point : {CENTER, RimPoint(from), RimPoint(to)}) {
            layer.WriteVertex(vertex++, concatenatedMatrix().GetNewTransformedVector(PointWithin(_localRect, point)),
                              PointWithin(element()->uvRect, point), vertexColor());
        }
        from = to;
    }
}
