#pragma once

#include "framework/extras/host/HostCollider.h"
#include "framework/extras/physics/FPUtils.h"

/// An outline in points, ready to be a collider: whole or in convex pieces, each extruded into a prism in metres.
class FPPolygonalData {
public:
    explicit FPPolygonalData(const Polygon& vertices, bool shouldDecomposeIntoConvexPolygons = false);
    /// Takes convex pieces that were made earlier, and one triangulation for each.
    FPPolygonalData(Polygon vertices, std::vector<Polygon> polygons, std::vector<std::vector<int>> triangulations);

    bool hasBeenDecomposedIntoConvexPolygons() const { return _isDecomposed; }
    const Polygon& sourceVertices() const { return _sourceVertices; }
    const std::vector<Polygon>& vertexPolygons() const { return _vertexPolygons; }
    const std::vector<std::vector<int>>& trianglePolygons() const { return _trianglePolygons; }
    const std::vector<HostMesh>& meshes() const { return _meshes; }

private:
    void BuildMeshes();

    bool _isDecomposed;
    Polygon _sourceVertices;
    std::vector<Polygon> _vertexPolygons;
    std::vector<std::vector<int>> _trianglePolygons;
    std::vector<HostMesh> _meshes;
};
