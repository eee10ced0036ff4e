/*
 * Draws the facets of a mesh that may be shared with other nodes. While on stage the node listens
 * to the data; each signal makes it take over the facet type and count and marks its mesh dirty.
 * `PopulateRenderLayer` then writes the transformed vertices into the node's range of the layer.
 */
#include "framework/mesh/FMeshNode.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/math/RectFractions.h"
#include "framework/render/FFacetRenderLayer.h"

FMeshNode::FMeshNode(FMeshData* meshData, FAtlasElement* element)
    : FFacetElementNode(meshData->facetType(), element, meshData->facetCount()), _meshData(meshData) {}

FMeshNode::FMeshNode(FMeshData* meshData, std::string_view elementName)
    : FMeshNode(meshData, Vexlo::atlasManager->GetElementWithName(elementName)) {}

void FMeshNode::SetMeshData(FMeshData* meshData) {
    // Must come before the assignment, or the node would stay connected to the old data.
    StopFollowingData();
    _meshData = meshData;
    if (isOnStage())
        StartFollowingData();
}

void FMeshNode::SetColor(Color color) {
    if (std::exchange(_color, color) != color)
        MarkMeshDirty();
}

void FMeshNode::HandleAddedToStage() {
    StartFollowingData();
    FFacetElementNode::HandleAddedToStage();
}

void FMeshNode::HandleRemovedFromStage() {
    StopFollowingData();
    FFacetElementNode::HandleRemovedFromStage();
}

void FMeshNode::StartFollowingData() {
    // Reads the data once up front, because changes signalled while the node was off stage did not
    // reach it.
    HandleMeshDataChanged();
    _meshData->SignalUpdate.Connect(this, &FMeshNode::HandleMeshDataChanged);
}

void FMeshNode::StopFollowingData() {
    _meshData->SignalUpdate.Disconnect(this, &FMeshNode::HandleMeshDataChanged);
}

void FMeshNode::HandleMeshDataChanged() {
    Init(_meshData->facetType(), atlas(), _meshData->facetCount());
    MarkMeshDirty();
}

// It goes by the node's own count, because data that is still being edited may have another.
void FMeshNode::PopulateRenderLayer(FFacetRenderLayer& layer) {
    const Color tint = WithAlpha(_color);
    for (int i = 0; i < numberOfFacetsNeeded(); i++) {
        // Each facet in the node's range is either written or hidden, so none keeps showing what
        // was there before.
        if (i >= _meshData->facetCount() || &_meshData->GetFacet(i).facetType() != facetType()) {
            layer.HideFacet(firstFacetIndex() + i);
            continue;
        }
        // Vertices lie facet after facet in the layer: quad 10 starts at vertex 40.
        int vertexIndex = (firstFacetIndex() + i) * facetType()->vertexCount;
        for (const FMeshVertex& vertex : _meshData->GetFacet(i).vertices()) {
            layer.WriteVertex(vertexIndex++, concatenatedMatrix().GetNewTransformedVector(vertex.pos),
                              PointWithin(element()->uvRect, vertex.uv), (tint * vertex.color).ToRgba());
        }
    }
}
