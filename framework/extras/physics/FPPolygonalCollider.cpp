/*
 * Turns polygon data into mesh colliders: a single mesh goes on the component's own object, while
 * several go on one new child object each.
 */
#include "framework/extras/physics/FPPolygonalCollider.h"

#include "framework/extras/physics/FPPolygonalData.h"

void FPPolygonalCollider::Init(const FPPolygonalData& polygonalData) {
    // Pieces of a decomposition count as convex without a check; otherwise the source outline
    // decides for every mesh.
    const bool isConvex =
        polygonalData.hasBeenDecomposedIntoConvexPolygons() || FPUtils::CheckIfConvex(polygonalData.sourceVertices());
    for (const HostMesh& mesh : polygonalData.meshes()) {
        HostObject* owner = hostObject();
        if (polygonalData.meshes().size() > 1) {
            owner = Make<HostObject>("Decomposed Convex Polygon");
            owner->SetParent(hostObject());
        }
        owner->colliders.push_back(HostMeshCollider{mesh, isConvex});
    }
}
