/*
 * Ties drawable nodes to the render layers that hold their vertices. Facet type, atlas, shader and
 * facet count decide where a node's facets go, so their setters share `SetBatchKey`, which
 * notifies the stage of a change. A redraw that updates depth then fetches the layer and claims
 * facets in it, and later redraws write to that same place.
 */
#include "framework/render/FFacetNode.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/render/FRenderer.h"
#include "framework/scene/FStage.h"

template <typename T>
void FFacetNode::SetBatchKey(T& field, T value) {
    // Setting the same value again returns here and so causes no rebuild.
    if (field == value)
        return;
    field = std::move(value);
    if (isOnStage())
        stage()->HandleFacetsChanged();
}

void FFacetNode::Init(const FFacetType& facetType, const FAtlas* atlas, int numberOfFacetsNeeded) {
    SetBatchKey(_facetType, &facetType);
    SetAtlas(atlas);
    SetNumberOfFacetsNeeded(numberOfFacetsNeeded);
}

void FFacetNode::SetShader(FShader::Pointer shader) {
    SetBatchKey(_shader, std::move(shader));
}

void FFacetNode::SetAtlas(const FAtlas* atlas) {
    SetBatchKey(_atlas, atlas);
}

void FFacetNode::SetNumberOfFacetsNeeded(int numberOfFacetsNeeded) {
    SetBatchKey(_numberOfFacetsNeeded, numberOfFacetsNeeded);
}

// Whatever could leave `_renderLayer` stale also asks the stage for a rebuild, which renews it before it is used.
void FFacetNode::Redraw(bool shouldForceDirty, bool shouldUpdateDepth) {
    _isMeshDirty |= UpdateDepthMatrixAlpha(shouldForceDirty, shouldUpdateDepth);
    if (shouldUpdateDepth && _facetType) {
        _renderLayer = &stage()->renderer().GetFacetRenderLayer(*_facetType, _atlas, _shader);
        _firstFacetIndex = _renderLayer->GetNextFacetIndex(_numberOfFacetsNeeded);
        // The node may have been given other facets than before, so it must write them even if
        // nothing about it changed.
        _isMeshDirty = true;
    }
    if (_isMeshDirty && _renderLayer) {
        // Cleared before the write, so that a `MarkMeshDirty` during it counts for the next
        // redraw. Without a layer the flag stays set.
        _isMeshDirty = false;
        PopulateRenderLayer(*_renderLayer);
    }
}

FFacetElementNode::FFacetElementNode(const FFacetType& facetType, FAtlasElement* element, int numberOfFacetsNeeded)
    : _element(element) {
    Init(facetType, element->atlas, numberOfFacetsNeeded);
}

void FFacetElementNode::SetElement(FAtlasElement* element) {
    if (std::exchange(_element, element) == element)
        return;
    // The element must not be null, as its atlas is read here. `HandleElementChanged` already
    // finds the new element and atlas in place.
    SetAtlas(element->atlas);
    HandleElementChanged();
}

void FFacetElementNode::SetElementByName(std::string_view elementName) {
    SetElement(Vexlo::atlasManager->GetElementWithName(elementName));
}
