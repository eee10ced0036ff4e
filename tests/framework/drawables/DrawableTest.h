/*
 * Gives drawing tests a fixture that turns the scene's vertices back into rectangles that can be
 * compared exactly. DrawnVertices redraws and joins the vertices of the draw calls in order;
 * RectsOf reads them as quads, which DrawnRects maps to stage points and DrawnTexels to texture
 * pixels. Both leave out the same quads, so an index means the same quad in either list.
 */
#pragma once

#include "tests/support/VexloTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

// GoogleTest finds this by argument type and uses it to print rects when a comparison fails.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", rect.x, rect.y, rect.width, rect.height);
}

/// Reads what nodes draw back from the scene. It has a 32 × 32 element "Box" and a font "Mono".
class DrawableTest : public VexloTest {
protected:
    DrawableTest() {
        box = AddElement("Box", 32, 32);
        resources.files["Mono.txt"] = "info face=\"Mono\"\r\n"
                                      "common lineHeight=10 base=8 scaleW=32 scaleH=32\r\n"
                                      "char id=65 x=0 y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7\r\n"
                                      "char id=66 x=8 y=16 width=8 height=8 xoffset=0 yoffset=0 xadvance=9\r\n"
                                      "char id=172 x=0 y=8 width=4 height=4 xadvance=5 letter=\"¬\"\r\n"
                                      "char id=32 xoffset=5 yoffset=5 xadvance=3 letter=\" \"\r\n"
                                      "kerning first=66 second=65 amount=-4\r\n"
                                      "kerning first=66 second=65 amount=-1\r\n";
        Vexlo::atlasManager->LoadFont("Mono", "Box", "Mono", 0, 0);
    }

    /// After a redraw that lets no time pass.
    std::vector<platform::Vertex> DrawnVertices() {
        RunFrames(1, 0);
        std::vector<platform::Vertex> vertices;
        for (const platform::DrawCall& call : vexlo->scene().drawCalls)
            vertices.insert(vertices.end(), call.vertices.begin(), call.vertices.end());
        return vertices;
    }

    /// The quads that cover anything, in points.
    std::vector<Rect> DrawnRects() {
        // The stage's origin is at pixel (270, 480), with 3 pixels to a point and y turned
        // upwards: the vertex (273, 477) becomes (1, 1).
        return RectsOf([](platform::Vertex v) { return Vector2{(v.x - 270) / 3, (480 - v.y) / 3}; });
    }

    /// The parts of "Box" that they show, in its pixels from the bottom left.
    std::vector<Rect> DrawnTexels() {
        return RectsOf([](platform::Vertex v) { return Vector2{v.u * 32, (1 - v.v) * 32}; });
    }

    FAtlasElement* box;

private:
    // Works for quads only, four vertices each; for triangles, read DrawnVertices instead. Vertex
    // 3 is the bottom left and vertex 1 the top right, so a mirrored quad gets a negative size.
    std::vector<Rect> RectsOf(Vector2 (*pointOf)(platform::Vertex)) {
        const auto round = [](float value) { return std::nearbyint(value * 100) / 100; };
        const auto vertices = DrawnVertices();
        std::vector<Rect> rects;
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            const Vector2 corner = pointOf(vertices[i + 3]);
            const Vector2 size = pointOf(vertices[i + 1]) - corner;
            // Tests the vertices as drawn, not the mapped points, so that rects and texels drop
            // the same quads.
            if (vertices[i + 1].x != vertices[i + 3].x && vertices[i + 1].y != vertices[i + 3].y)
                rects.push_back({round(corner.x), round(corner.y), round(size.x), round(size.y)});
        }
        return rects;
    }
};

using Rects = std::vector<Rect>;
