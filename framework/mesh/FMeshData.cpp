/*
 * Stores the facets of a mesh and tells its listeners about edits, but only when `MarkChanged` is
 * called; adding or dropping facets raises no signal.
 */
#include "framework/mesh/FMeshData.h"

#include "platform/Log.h"

FMeshFacet& FMeshData::AddFacet(std::unique_ptr<FMeshFacet> facet) {
    if (!_facetType)
        _facetType = &facet->facetType();
    if (_facetType != &facet->facetType())
        platform::LogLine("You can't mix facet types in FMeshData!");
    return *_facets.emplace_back(std::move(facet));
}

FMeshQuad& FMeshData::AddQuad(const FMeshQuad& quad) {
    return static_cast<FMeshQuad&>(AddFacet(std::make_unique<FMeshQuad>(quad)));
}

FMeshTriangle& FMeshData::AddTriangle(const FMeshTriangle& triangle) {
    return static_cast<FMeshTriangle&>(AddFacet(std::make_unique<FMeshTriangle>(triangle)));
}

void FMeshData::SetFacetCount(int numFacetsNeeded) {
    // Keeps the last facets: going from 5 to 2, the old facet 3 becomes facet 0. References to the
    // dropped ones dangle, and a negative count drops them all.
    _facets.erase(_facets.begin(), _facets.end() - std::clamp(numFacetsNeeded, 0, facetCount()));
    while (facetCount() < numFacetsNeeded) {
        if (&facetType() == &FFacetType::Quad)
            AddQuad();
        else
            AddTriangle();
    }
}

void FMeshData::MarkChanged() {
    // Counted before the signal, so a listener already reads the new version.
    _version++;
    SignalUpdate.Raise();
}
