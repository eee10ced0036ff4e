/*
 * Turns a collider mesh into a flat one in points, keeping just the triangles that lie wholly at z
 * = 0.
 */
#include "framework/extras/physics/FPDebugPolygonColliderView.h"

#include "framework/extras/physics/FPUtils.h"

FPDebugPolygonColliderView::FPDebugPolygonColliderView(std::string_view elementName, const HostMesh& mesh)
    : FMeshNode(FFacetType::Triangle, elementName) {
    // Indices left over after the last full three are ignored: 7 of them make 2 triangles.
    for (std::size_t first = 0; first + 3 <= mesh.triangles.size(); first += 3) {
        // A vertex index out of range throws.
        const auto corner = [&](std::size_t index) { return mesh.vertices.at(mesh.triangles[first + index]); };
        const auto points = [&](std::size_t index) {
            return FPUtils::MetersToPoints({corner(index).x, corner(index).y});
        };
        if (corner(0).z == 0 && corner(1).z == 0 && corner(2).z == 0)
            meshData()->AddTriangle({{points(0), {0, 0}}, {points(1), {0, 1}}, {points(2), {1, 0}}});
    }
    meshData()->MarkChanged();
}
