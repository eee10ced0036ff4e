#pragma once

#include "framework/render/FFacetRenderLayer.h"

class FStage;

/// Packs the facets of one stage, in drawing order, into as few render layers as that order allows.
/// Layers are reused from build to build, so a build allocates nothing once the stage has been seen.
class FRenderer {
public:
    explicit FRenderer(FStage& stage) : _stage(stage) {}

    void StartRender();
    /// The layer that the next facets of this kind go into.
    FFacetRenderLayer& GetFacetRenderLayer(const FFacetType& facetType, const FAtlas* atlas,
                                           const FShader::Pointer& shader) {
        if (!_topLayer || !_topLayer->Serves(facetType, atlas, shader.get()))
            OpenLayer(facetType, atlas, shader);
        return *_topLayer;
    }
    /// Puts something that draws itself at this point of the order. Its owner removes it when it leaves the stage.
    void AddRenderableLayer(FRenderableLayerInterface* renderableLayer);
    void RemoveRenderableLayer(FRenderableLayerInterface* renderableLayer);
    void EndRender() { CloseTopLayer(); }

    /// Numbers the layers from `Vexlo::nextRenderLayerDepth` upwards.
    void Update();
    void AppendDrawCalls(std::vector<platform::DrawCall>& calls, const platform::Transform& transform) const;

    void ClearLayersThatUseAtlas(const FAtlas* atlas);
    void Clear();

private:
    void OpenLayer(const FFacetType& facetType, const FAtlas* atlas, const FShader::Pointer& shader);
    void CloseTopLayer();

    FStage& _stage;
    /// The layers of the current build in order, then the spare ones, those of the previous build first.
    std::vector<std::unique_ptr<FFacetRenderLayer>> _allLayers;
    std::ptrdiff_t _liveLayerCount = 0;
    std::vector<FRenderableLayerInterface*> _allRenderables;
    FFacetRenderLayer* _topLayer = nullptr;
};
