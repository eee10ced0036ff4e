#pragma once

#include "framework/extras/host/HostCollider.h"
#include "framework/mesh/FMeshNode.h"

/// Draws the triangles of a mesh collider's front face.
class FPDebugPolygonColliderView final : public FMeshNode {
public:
    FPDebugPolygonColliderView(std::string_view elementName, const HostMesh& mesh);
};
