/*
 * Checks triangulation and convex decomposition by area, over fixed and random outlines. The
 * parts' areas must add up to the outline's: a gap makes the sum too small, an overlap too large.
 * Outlines that don't bound a simple area must be refused by all three functions.
 */
#include "framework/core/VexloException.h"
#include "framework/extras/physics/FPDecomposer.h"
#include "framework/qv/QVMath.h"
#include "framework/qv/QVRandom.h"

#include <gtest/gtest.h>

namespace {

/// Clockwise, its corners at random distances from the middle.
Polygon Star(int corners, float innerRadius) {
    Polygon star;
    for (int i = 0; i < corners; i++)
        star.push_back(QVMath::GetOffsetFromAngle(360.0f * i / corners, QVRandom::Range(innerRadius, 100.0f)));
    return star;
}

std::vector<Polygon> SimplePolygons() {
    // Runs counterclockwise, unlike the stars, and has a corner at (2, 0) in the middle of a
    // straight edge.
    const Polygon comb{{0, 0}, {2, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                       {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // Nearly all its corners lie on one line, where three neighbours make a triangle without area.
    Polygon flatBottomed{{0, 9}};
    for (int x = 0; x < 70; x++)
        flatBottomed.push_back({static_cast<float>(x), 0});

    // A fixed seed gives the same stars on every run, so a failure can be repeated.
    QVRandom::Seed(3);
    std::vector polygons{comb, flatBottomed, Star(120, 100)};
    for (int corners = 3; corners < 60; corners++)
        polygons.push_back(Star(corners, 10));
    return polygons;
}

} // namespace

TEST(Polygons, TrianglesAndConvexPiecesAddUpToTheWhole) {
    for (const Polygon& polygon : SimplePolygons()) {
        const double area = std::abs(FPUtils::SignedArea(polygon));

        const std::vector<int> indices = FPUtils::Triangulate(polygon);
        double triangleArea = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3)
            triangleArea +=
                std::abs(FPUtils::Side(polygon[indices[i]], polygon[indices[i + 1]], polygon[indices[i + 2]])) / 2;
        EXPECT_NEAR(triangleArea, area, 1e-3);

        double pieceArea = 0;
        for (const Polygon& piece : FPDecomposer::Decompose(polygon)) {
            EXPECT_TRUE(FPUtils::CheckIfConvex(piece)) << polygon.size();
            EXPECT_LE(piece.size(), FPDecomposer::MAX_POLYGON_VERTICES);
            pieceArea += std::abs(FPUtils::SignedArea(piece));
        }
        EXPECT_NEAR(pieceArea, area, 1e-3);
    }
}

TEST(Polygons, ADegenerateOrCrossingOutlineIsRefused) {
    // In order: no corners, all on one line, crossing edges, a repeated corner, an edge that
    // doubles back, a coordinate that is not a number, and a five-pointed star. The last turns the
    // same way at every corner, so a convexity check that looked at the turns alone would accept
    // it.
    const Polygon outlines[] = {{},
                                {{0, 0}, {1, 1}, {2, 2}},
                                {{0, 0}, {4, 4}, {4, 0}, {0, 1}},
                                {{0, 0}, {4, 0}, {4, 0}, {0, 4}},
                                {{0, 0}, {4, 0}, {2, 0}, {0, 4}},
                                {{0, 0}, {4, 0}, {NAN, 4}},
                                {{0, 10}, {6, -8}, {-10, 3}, {10, 3}, {-6, -8}}};
    for (const Polygon& outline : outlines) {
        EXPECT_FALSE(FPUtils::CheckIfConvex(outline));
        EXPECT_THROW(FPUtils::Triangulate(outline), VexloException);
        EXPECT_THROW(FPDecomposer::Decompose(outline), VexloException);
    }
}
