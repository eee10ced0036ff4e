#pragma once

#include "framework/math/FMatrix.h"
#include "framework/math/Quad.h"
#include "framework/render/FFacetType.h"
#include "framework/render/FRenderableLayerInterface.h"
#include "framework/render/FShader.h"
#include "platform/Graphics.h"

class FAtlas;

/// One mesh, and so one draw call: a run of facets of one type, atlas and shader. It keeps the vertices as the device
/// wants them. They move when the layer grows, so a node remembers an index.
class FFacetRenderLayer final : public FRenderableLayerInterface {
public:
    FFacetRenderLayer(const FFacetType& facetType, const FAtlas* atlas, FShader::Pointer shader);

    bool Serves(const FFacetType& facetType, const FAtlas* atlas, const FShader* shader) const {
        return _atlas == atlas && _shader.get() == shader && &_facetType == &facetType;
    }

    void Open() { _nextAvailableFacetIndex = 0; }
    /// Reserves facets and returns the index of the first.
    int GetNextFacetIndex(int numberOfFacetsNeeded) {
        const int first = _nextAvailableFacetIndex;
        _nextAvailableFacetIndex += numberOfFacetsNeeded;
        if (_nextAvailableFacetIndex > _maxFacetCount)
            Resize(std::max(_nextAvailableFacetIndex + 1, _maxFacetCount + _facetType.expansionAmount));
        return first;
    }
    void Close();

    /// `position` is in the stage's space, `uv` is measured from the texture's bottom-left corner.
    void WriteVertex(int vertexIndex, Vector2 position, Vector2 uv, platform::Rgba color) {
        _vertices[vertexIndex] = {position.x * _toPixels.a + _toPixels.tx, position.y * _toPixels.d + _toPixels.ty,
                                  color, uv.x, 1 - uv.y};
    }
    /// `matrix` takes `corners` to the stage's space.
    void WriteQuad(int facetIndex, const FMatrix& matrix, const Quad& corners, const Quad& uvs, platform::Rgba color) {
        for (int i = 0; i < 4; i++)
            WriteVertex(facetIndex * 4 + i, matrix.GetNewTransformedVector(corners[i]), uvs[i], color);
    }
    /// Collapses a facet, which then draws nothing.
    void HideFacet(int facetIndex);

    void Update(int depth) override { _depth = depth; }
    void AppendDrawCalls(std::vector<platform::DrawCall>& calls, const platform::Transform& transform) const override;

    const FAtlas* atlas() const { return _atlas; }
    int maxFacetCount() const { return _maxFacetCount; }
    int renderQueue() const;

private:
    void Resize(int maxFacetCount);
    int IndicesPerFacet() const { return (_facetType.vertexCount - 2) * 3; }

    const FFacetType& _facetType;
    const FAtlas* _atlas;
    FShader::Pointer _shader;
    const FMatrix& _toPixels;
    std::vector<platform::Vertex> _vertices;
    std::vector<int> _triangles;
    int _maxFacetCount = 0;
    int _nextAvailableFacetIndex = 0;
    int _depth = -1;
};
