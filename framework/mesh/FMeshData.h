#pragma once

#include "framework/core/Signal.h"
#include "framework/mesh/FMeshFacet.h"

/// Quads or triangles laid out by code. Several nodes may draw one mesh; whoever edits it calls `MarkChanged`.
class FMeshData final : public Object {
public:
    /// Takes the type of the first facet that is added.
    FMeshData() = default;
    explicit FMeshData(const FFacetType& facetType) : _facetType(&facetType) {}

    /// A facet of the wrong type is logged, kept and not drawn. A facet stays where it is when more are added.
    FMeshFacet& AddFacet(std::unique_ptr<FMeshFacet> facet);
    FMeshQuad& AddQuad(const FMeshQuad& quad = {});
    FMeshTriangle& AddTriangle(const FMeshTriangle& triangle = {});

    FMeshFacet& GetFacet(int index) const { return *_facets.at(index); }
    /// Null when the facet is of the other kind.
    FMeshQuad* GetQuad(int index) const { return dynamic_cast<FMeshQuad*>(&GetFacet(index)); }
    FMeshTriangle* GetTriangle(int index) const { return dynamic_cast<FMeshTriangle*>(&GetFacet(index)); }

    int facetCount() const { return static_cast<int>(_facets.size()); }
    /// Drops facets from the front, or appends empty ones.
    void SetFacetCount(int numFacetsNeeded);

    void MarkChanged();

    const FFacetType& facetType() const { return _facetType ? *_facetType : FFacetType::Quad; }
    /// Counts the calls of `MarkChanged`.
    int version() const { return _version; }

    Signal<> SignalUpdate;

private:
    std::vector<std::unique_ptr<FMeshFacet>> _facets;
    const FFacetType* _facetType = nullptr;
    int _version = 0;
};
