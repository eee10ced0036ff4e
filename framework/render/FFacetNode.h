#pragma once

#include "framework/atlas/FAtlasElement.h"
#include "framework/math/Color.h"
#include "framework/render/FFacetType.h"
#include "framework/render/FShader.h"
#include "framework/scene/FNode.h"

class FFacetRenderLayer;

/// Base of every drawable. It gets a run of facets in a render layer whenever its stage is rebuilt, and is asked to
/// write them whenever its place, matrix or alpha changed, or it has called `MarkMeshDirty`.
class FFacetNode : public FNode {
public:
    const FShader::Pointer& shader() const { return _shader; }
    void SetShader(FShader::Pointer shader);

    const FFacetType* facetType() const { return _facetType; }
    /// -1 until the node has been placed in a layer.
    int firstFacetIndex() const { return _firstFacetIndex; }

    void Redraw(bool shouldForceDirty, bool shouldUpdateDepth) override;

protected:
    /// Says what the node needs, and may be called again. Until the first call the node draws nothing.
    void Init(const FFacetType& facetType, const FAtlas* atlas, int numberOfFacetsNeeded);
    void SetAtlas(const FAtlas* atlas);
    void SetNumberOfFacetsNeeded(int numberOfFacetsNeeded);
    const FAtlas* atlas() const { return _atlas; }
    int numberOfFacetsNeeded() const { return _numberOfFacetsNeeded; }

    void MarkMeshDirty() { _isMeshDirty = true; }
    /// Writes all of the node's facets, from `firstFacetIndex()` on.
    virtual void PopulateRenderLayer(FFacetRenderLayer& layer) = 0;
    /// A colour with the node's concatenated alpha multiplied in.
    Color WithAlpha(Color color) const { return {color.r, color.g, color.b, color.a * concatenatedAlpha()}; }

private:
    template <typename T>
    void SetBatchKey(T& field, T value);

    const FFacetType* _facetType = nullptr;
    const FAtlas* _atlas = nullptr;
    FShader::Pointer _shader = FShader::defaultShader;
    FFacetRenderLayer* _renderLayer = nullptr;
    int _firstFacetIndex = -1;
    int _numberOfFacetsNeeded = 0;
    bool _isMeshDirty = true;
};

/// A drawable that shows one atlas element.
class FFacetElementNode : public FFacetNode {
public:
    FAtlasElement* element() const { return _element; }
    void SetElement(FAtlasElement* element);
    void SetElementByName(std::string_view elementName);

protected:
    /// Does not call `HandleElementChanged`, which could not reach an override from here: a constructor does its own.
    FFacetElementNode(const FFacetType& facetType, FAtlasElement* element, int numberOfFacetsNeeded);

    virtual void HandleElementChanged() { MarkMeshDirty(); }

private:
    FAtlasElement* _element;
};
