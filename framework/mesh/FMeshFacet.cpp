/*
 * Edits the vertices of a facet. The setters that take an index go through `At` for the range
 * check and return the facet, so calls can be chained.
 */
#include "framework/mesh/FMeshFacet.h"

#include <fmt/core.h>

#include <stdexcept>

FMeshVertex& FMeshFacet::At(int index) {
    // The array has room for four vertices even in a triangle, so the limit comes from the facet
    // type: index 3 is valid for a quad and raises for a triangle.
    if (index < 0 || index >= _facetType->vertexCount)
        throw std::out_of_range(fmt::format("A {} has no vertex {}", _facetType->name, index));
    return _vertices[index];
}

FMeshFacet& FMeshFacet::SetVertex(int index, float x, float y, float u, float v) {
    return SetVertexPos(index, {x, y}).SetVertexUV(index, {u, v});
}

FMeshFacet& FMeshFacet::SetVertex(int index, float x, float y, float u, float v, Color color) {
    return SetVertex(index, x, y, u, v).SetVertexColor(index, color);
}

FMeshFacet& FMeshFacet::SetVertexPos(int index, Vector2 pos) {
    At(index).pos = pos;
    return *this;
}

FMeshFacet& FMeshFacet::SetVertexUV(int index, Vector2 uv) {
    At(index).uv = uv;
    return *this;
}

FMeshFacet& FMeshFacet::SetVertexColor(int index, Color color) {
    At(index).color = color;
    return *this;
}

FMeshFacet& FMeshFacet::SetColorForAllVertices(Color color) {
    // `vertices()` stops at the vertex count of the type, so the spare fourth entry of a triangle
    // is left alone.
    for (FMeshVertex& vertex : vertices())
        vertex.color = color;
    return *this;
}

FMeshFacet& FMeshFacet::OffsetPos(float offsetX, float offsetY) {
    for (FMeshVertex& vertex : vertices())
        vertex.pos += {offsetX, offsetY};
    return *this;
}

// `field` selects the position or the uv. No range check is needed, as a quad has exactly as many
// vertices as `Quad` has corners.
FMeshQuad& FMeshQuad::SetCorners(Vector2 FMeshVertex::*field, const Quad& corners) {
    for (std::size_t i = 0; i < corners.size(); i++)
        _vertices[i].*field = corners[i];
    return *this;
}
