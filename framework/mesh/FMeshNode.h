#pragma once

#include "framework/mesh/FMeshData.h"
#include "framework/render/FFacetNode.h"

/// Draws a mesh, with one element as its window onto the texture.
class FMeshNode : public FFacetElementNode {
public:
    FMeshNode(FMeshData* meshData, FAtlasElement* element);
    FMeshNode(FMeshData* meshData, std::string_view elementName);
    /// These two start with an empty mesh.
    FMeshNode(const FFacetType& facetType, FAtlasElement* element) : FMeshNode(Make<FMeshData>(facetType), element) {}
    FMeshNode(const FFacetType& facetType, std::string_view elementName)
        : FMeshNode(Make<FMeshData>(facetType), elementName) {}

    FMeshData* meshData() const { return _meshData; }
    void SetMeshData(FMeshData* meshData);

    /// Multiplies the colours of the vertices.
    Color color() const { return _color; }
    void SetColor(Color color);

protected:
    void HandleAddedToStage() override;
    void HandleRemovedFromStage() override;
    void PopulateRenderLayer(FFacetRenderLayer& layer) override;

private:
    void StartFollowingData();
    void StopFollowingData();
    void HandleMeshDataChanged();

    Ref<FMeshData> _meshData;
    Color _color = Color::white;
};
