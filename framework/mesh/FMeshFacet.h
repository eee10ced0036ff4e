#pragma once

#include "framework/atlas/FAtlasElement.h"
#include "framework/math/Color.h"
#include "framework/render/FFacetType.h"

#include <span>

/// A corner of a mesh.
struct FMeshVertex {
    Vector2 pos;
    /// 0..1 across the element of the node that draws it, from the bottom left.
    Vector2 uv;
    Color color = Color::white;
};

/// A quad or a triangle of a mesh. Its setters chain, and raise for an index that it does not have.
class FMeshFacet {
public:
    virtual ~FMeshFacet() = default;

    const FFacetType& facetType() const { return *_facetType; }
    std::span<FMeshVertex> vertices() { return std::span(_vertices).first(_facetType->vertexCount); }

    FMeshFacet& SetVertex(int index, float x, float y, float u, float v);
    FMeshFacet& SetVertex(int index, float x, float y, float u, float v, Color color);
    FMeshFacet& SetVertexPos(int index, Vector2 pos);
    FMeshFacet& SetVertexUV(int index, Vector2 uv);
    FMeshFacet& SetVertexColor(int index, Color color);
    FMeshFacet& SetColorForAllVertices(Color color);
    FMeshFacet& OffsetPos(float offsetX, float offsetY);

protected:
    using Vertices = std::array<FMeshVertex, 4>;

    FMeshFacet(const FFacetType& facetType, const Vertices& vertices) : _vertices(vertices), _facetType(&facetType) {}

    Vertices _vertices;

private:
    FMeshVertex& At(int index);

    const FFacetType* _facetType;
};

/// Four vertices: top-left, top-right, bottom-right, bottom-left.
class FMeshQuad final : public FMeshFacet {
public:
    FMeshQuad() : FMeshFacet(FFacetType::Quad, {}) {}
    FMeshQuad(FMeshVertex a, FMeshVertex b, FMeshVertex c, FMeshVertex d)
        : FMeshFacet(FFacetType::Quad, {a, b, c, d}) {}

    FMeshQuad& SetPosCorners(const Quad& corners) { return SetCorners(&FMeshVertex::pos, corners); }
    FMeshQuad& SetPosRect(const Rect& rect) { return SetPosCorners(QuadOf(rect)); }
    FMeshQuad& SetPosExtents(float leftX, float rightX, float bottomY, float topY) {
        return SetPosCorners(QuadOfExtents(leftX, rightX, bottomY, topY));
    }

    FMeshQuad& SetUVCorners(const Quad& corners) { return SetCorners(&FMeshVertex::uv, corners); }
    FMeshQuad& SetUVRect(const Rect& rect) { return SetUVCorners(QuadOf(rect)); }
    FMeshQuad& SetUVExtents(float leftX, float rightX, float bottomY, float topY) {
        return SetUVCorners(QuadOfExtents(leftX, rightX, bottomY, topY));
    }
    FMeshQuad& SetUVRectFull() { return SetUVRect({0, 0, 1, 1}); }
    /// For a node whose own element is the whole texture.
    FMeshQuad& SetUVRectFromElement(const FAtlasElement* element) { return SetUVCorners(element->uvs); }

private:
    FMeshQuad& SetCorners(Vector2 FMeshVertex::*field, const Quad& corners);
};

/// Three vertices.
class FMeshTriangle final : public FMeshFacet {
public:
    FMeshTriangle() : FMeshFacet(FFacetType::Triangle, {}) {}
    FMeshTriangle(FMeshVertex a, FMeshVertex b, FMeshVertex c) : FMeshFacet(FFacetType::Triangle, {a, b, c}) {}
};
