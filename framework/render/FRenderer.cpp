/*
 * Builds a stage's drawing order, then numbers it and turns it into draw calls. A build runs from
 * `StartRender` to `EndRender`; requests of one kind in a row share the open layer, and a
 * different kind or an added renderable closes it. The order holds plain pointers, while the facet
 * layers are owned separately and kept for later builds.
 */
#include "framework/render/FRenderer.h"

#include "framework/core/Vexlo.h"
#include "framework/scene/FStage.h"

void FRenderer::StartRender() {
    _topLayer = nullptr;
    _liveLayerCount = 0;
    _allRenderables.clear();
}

void FRenderer::OpenLayer(const FFacetType& facetType, const FAtlas* atlas, const FShader::Pointer& shader) {
    CloseTopLayer();
    // The search skips the live layers, because one used earlier in this build must keep its place
    // in the order.
    auto spare = std::find_if(_allLayers.begin() + _liveLayerCount, _allLayers.end(),
                              [&](const auto& layer) { return layer->Serves(facetType, atlas, shader.get()); });
    if (spare == _allLayers.end())
        spare = _allLayers.insert(spare, std::make_unique<FFacetRenderLayer>(facetType, atlas, shader));
    _topLayer = spare->get();
    // Slides the chosen layer to the end of the live ones without reordering the other spares:
    // with one live layer, A B C becomes A C B when C is chosen.
    std::rotate(_allLayers.begin() + _liveLayerCount++, spare, spare + 1);
    _allRenderables.push_back(_topLayer);
    _topLayer->Open();
}

void FRenderer::CloseTopLayer() {
    if (_topLayer)
        std::exchange(_topLayer, nullptr)->Close();
}

void FRenderer::AddRenderableLayer(FRenderableLayerInterface* renderableLayer) {
    CloseTopLayer();
    _allRenderables.push_back(renderableLayer);
}

void FRenderer::RemoveRenderableLayer(FRenderableLayerInterface* renderableLayer) {
    std::erase(_allRenderables, renderableLayer);
}

void FRenderer::Update() {
    for (FRenderableLayerInterface* renderable : _allRenderables)
        renderable->Update(Vexlo::nextRenderLayerDepth++);
    for (FRenderableLayerInterface* renderable : _allRenderables)
        renderable->PostUpdate();
}

void FRenderer::AppendDrawCalls(std::vector<platform::DrawCall>& calls, const platform::Transform& transform) const {
    for (const FRenderableLayerInterface* renderable : _allRenderables)
        renderable->AppendDrawCalls(calls, transform);
}

void FRenderer::ClearLayersThatUseAtlas(const FAtlas* atlas) {
    for (auto& layer : _allLayers) {
        if (layer->atlas() == atlas) {
            // The order must drop its plain pointer before the layer is destroyed.
            RemoveRenderableLayer(layer.get());
            layer.reset();
            _stage.HandleFacetsChanged();
        }
    }
    std::erase(_allLayers, nullptr);
}

void FRenderer::Clear() {
    StartRender();
    _allLayers.clear();
}
