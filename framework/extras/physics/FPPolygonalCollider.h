#pragma once

#include "framework/extras/host/HostObject.h"

class FPPolygonalData;

/// Gives its host object the shape of a polygon.
class FPPolygonalCollider final : public HostComponent {
public:
    /// Adds one mesh collider for each piece; several pieces each get a child object.
    void Init(const FPPolygonalData& polygonalData);
};
