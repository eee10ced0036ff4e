/*
 * Turns an outline into prism meshes, kept in lists where one index means the same piece in each.
 * One constructor works out the pieces and triangles itself, the other is handed both. Both finish
 * with BuildMeshes, which reads those two lists and so has to run last.
 */
#include "framework/extras/physics/FPPolygonalData.h"

#include "framework/core/VexloException.h"
#include "framework/extras/physics/FPDecomposer.h"
#include "framework/extras/physics/FPhysics.h"

#include <algorithm>

namespace {

/// Every triangle of the prism faces outwards.
HostMesh Extrude(const Polygon& polygon, const std::vector<int>& triangles) {
    const int count = static_cast<int>(polygon.size());
    // An index past the end would reach into the other ring: with 4 corners, index 4 is corner 0
    // of the far cap.
    if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, [&](int i) { return i < 0 || i >= count; }))
        throw VexloException("A triangulation does not fit its polygon");

    HostMesh mesh;
    for (const float z : {0.0f, FPhysics::DEFAULT_Z_THICKNESS}) {
        for (const Vector2 vertex : polygon) {
            const Vector2 meters = FPUtils::PointsToMeters(vertex);
            mesh.vertices.push_back({meters.x, meters.y, z});
        }
    }
    // Reading the list backwards flips the winding of each triangle, so the cap at z 0 faces away
    // from the far one.
    mesh.triangles.assign(triangles.rbegin(), triangles.rend());
    for (const int index : triangles)
        mesh.triangles.push_back(index + count);

    // The walls must run counter-clockwise, as the triangles do, even when the outline does not.
    // For a clockwise outline of 4, step 3 leads from 0 to 3 and from 1 to 0.
    const int step = FPUtils::SignedArea(polygon) > 0 ? 1 : count - 1;
    for (int from = 0; from < count; from++) {
        const int to = (from + step) % count;
        // Two triangles make one wall: with 4 corners, the edge from 0 to 1 gives 0, 1, 5 and 0,
        // 5, 4.
        mesh.triangles.insert(mesh.triangles.end(), {from, to, to + count, from, to + count, from + count});
    }
    return mesh;
}

} // namespace

FPPolygonalData::FPPolygonalData(const Polygon& vertices, bool shouldDecomposeIntoConvexPolygons)
    : _isDecomposed(shouldDecomposeIntoConvexPolygons),
      _sourceVertices(vertices),
      _vertexPolygons(_isDecomposed ? FPDecomposer::Decompose(vertices) : std::vector<Polygon>{vertices}) {
    for (const Polygon& polygon : _vertexPolygons)
        _trianglePolygons.push_back(FPUtils::Triangulate(polygon));
    BuildMeshes();
}

FPPolygonalData::FPPolygonalData(Polygon vertices, std::vector<Polygon> polygons,
                                 std::vector<std::vector<int>> triangulations)
    : _isDecomposed(true),
      _sourceVertices(std::move(vertices)),
      _vertexPolygons(std::move(polygons)),
      _trianglePolygons(std::move(triangulations)) {
    if (_vertexPolygons.size() != _trianglePolygons.size())
        throw VexloException("Every polygon needs one triangulation");
    BuildMeshes();
}

void FPPolygonalData::BuildMeshes() {
    for (std::size_t i = 0; i < _vertexPolygons.size(); i++)
        _meshes.push_back(Extrude(_vertexPolygons[i], _trianglePolygons[i]));
}
