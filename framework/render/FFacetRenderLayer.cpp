/*
 * Keeps the vertices and triangle indices of facets that share a type, atlas and shader. Nodes
 * claim runs of facets and write their vertices, `Close` gives up excess room, and
 * `AppendDrawCalls` submits the part in use.
 */
#include "framework/render/FFacetRenderLayer.h"

#include "framework/atlas/FAtlas.h"
#include "framework/core/Vexlo.h"

FFacetRenderLayer::FFacetRenderLayer(const FFacetType& facetType, const FAtlas* atlas, FShader::Pointer shader)
    : _facetType(facetType), _atlas(atlas), _shader(std::move(shader)), _toPixels(Vexlo::instance->pixelMatrix()) {
    Resize(facetType.initialAmount);
}

void FFacetRenderLayer::Close() {
    if (_maxFacetCount - _nextAvailableFacetIndex > _facetType.maxEmptyAmount) {
        // With room for 100, 20 in use, `maxEmptyAmount` 50 and `expansionAmount` 10, this shrinks
        // to 30. The `min` keeps a large `expansionAmount` from making the layer grow.
        const int wanted = std::min(_maxFacetCount, _nextAvailableFacetIndex + _facetType.expansionAmount);
        Resize(std::max(_facetType.initialAmount, wanted));
    }
}

void FFacetRenderLayer::HideFacet(int facetIndex) {
    // The facet keeps its place, but its corners all coincide, so its triangles cover no area.
    std::fill_n(_vertices.begin() + facetIndex * _facetType.vertexCount, _facetType.vertexCount, platform::Vertex());
}

void FFacetRenderLayer::AppendDrawCalls(std::vector<platform::DrawCall>& calls,
                                        const platform::Transform& transform) const {
    if (_nextAvailableFacetIndex == 0 || !_atlas->texture())
        return;
    // The spans point into this layer's vectors, so the call must be used before the layer is
    // resized.
    calls.push_back({.texture = _atlas->texture(),
                     .transform = transform,
                     .vertices = std::span(_vertices).first(_nextAvailableFacetIndex * _facetType.vertexCount),
                     .indices = std::span(_triangles).first(_nextAvailableFacetIndex * IndicesPerFacet())});
    _shader->Apply(calls.back());
}

int FFacetRenderLayer::renderQueue() const {
    return Vexlo::baseRenderQueueDepth + _depth;
}

// The vectors keep their memory, so a layer that is reused for runs of different lengths allocates only once.
void FFacetRenderLayer::Resize(int maxFacetCount) {
    _vertices.resize(maxFacetCount * _facetType.vertexCount);
    // Indices of the facets that remain are kept, and the loop appends those of new ones.
    _triangles.resize(std::min(_maxFacetCount, maxFacetCount) * IndicesPerFacet());
    for (int facet = _maxFacetCount; facet < maxFacetCount; facet++) {
        const int first = facet * _facetType.vertexCount;
        // Triangles fan out from the first corner: with 4 vertices, facet 2 gives 8, 9, 10 and 8,
        // 10, 11.
        for (int corner = 1; corner + 1 < _facetType.vertexCount; corner++)
            _triangles.insert(_triangles.end(), {first, first + corner, first + corner + 1});
    }
    _maxFacetCount = maxFacetCount;
}
