#pragma once

#include <string_view>

/// A shape that render layers are filled with, and how their pools of it grow and shrink.
struct FFacetType {
    static FFacetType Quad;
    static FFacetType Triangle;

    /// Gives both types their default amounts.
    static void Init();

    std::string_view name;
    /// A facet is a convex polygon, drawn as a fan from its first vertex.
    int vertexCount = 0;
    /// What a new layer holds, and the least it shrinks to.
    int initialAmount = 0;
    /// The least that a layer grows by.
    int expansionAmount = 0;
    /// A layer with more spare facets than this shrinks.
    int maxEmptyAmount = 0;
};

inline FFacetType FFacetType::Quad;
inline FFacetType FFacetType::Triangle;

inline void FFacetType::Init() {
    Quad = {.name = "Quad", .vertexCount = 4, .initialAmount = 10, .expansionAmount = 10, .maxEmptyAmount = 60};
    Triangle = {.name = "Triangle", .vertexCount = 3, .initialAmount = 16, .expansionAmount = 16, .maxEmptyAmount = 64};
}
