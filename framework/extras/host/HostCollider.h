#pragma once

#include "framework/math/Vector2.h"

#include <variant>
#include <vector>

/// Triangles in space, in metres.
struct HostMesh {
    struct Vertex {
        float x = 0, y = 0, z = 0;
    };

    std::vector<Vertex> vertices;
    /// Three vertex indices for each.
    std::vector<int> triangles;
};

struct HostBoxCollider {
    Vector2 center;
    Vector2 size{1, 1};
};

struct HostSphereCollider {
    Vector2 center;
    float radius = 0.5f;
};

struct HostMeshCollider {
    HostMesh mesh;
    bool isConvex = false;
};

/// The shape of a host object, in its own space. Nothing simulates it: moving objects is up to whoever owns them.
using HostCollider = std::variant<HostBoxCollider, HostSphereCollider, HostMeshCollider>;
