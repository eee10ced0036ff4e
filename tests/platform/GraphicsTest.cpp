/*
 * Draws small textured quads off screen, once with each of two renderers, and compares single
 * pixels with colours worked out by hand. A test queues quads with AddQuad, and Draw renders them
 * as one call over a grey ground and then empties the queue, so each picture starts afresh. Most
 * expectations are the same for both renderers, which keeps them in step with each other.
 */
#include "platform/sdl/OffscreenGraphics.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr Rgba GROUND{40, 40, 40, 255};
constexpr Rgba TEXEL{100, 60, 20, 255};
// Its alpha is 0 but its green is not, so a program that ignores alpha shows it as green while the
// others leave the ground visible.
constexpr Rgba CLEAR_TEXEL{0, 200, 0, 0};
constexpr Rgba WHITE{255, 255, 255, 255};
constexpr Rgba GREY{128, 128, 128, 255};
constexpr Rgba BLACK{0, 0, 0, 255};

// Allows each colour channel to be off by 2 for rounding, while alpha has to match exactly.
MATCHER_P(IsNear, color, testing::PrintToString(color)) {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2 &&
           arg.a == color.a;
}

/// Draws 6 × 6 quads of a 2 × 2 texture whose top-left texel alone is opaque.
struct Drawing : testing::TestWithParam<RendererKind> {
    Drawing() {
        Image image(2, 2, CLEAR_TEXEL);
        image.At(0, 0) = TEXEL;
        texture = graphics.CreateTexture(image);
        // With point filtering each texel fills a sharp 3 × 3 block of the 6 × 6 quad, so pixels
        // next to a border still have a pure colour.
        texture->SetFilter(Filter::Point);
    }

    void AddQuad(Rgba color, float x = 0) {
        // Two triangles share the corners 0 and 2. The indices are added before the vertices
        // because they build on the current count: a second quad gets 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<int>(vertices.size()) + corner);
        vertices.insert(vertices.end(),
                        {{x, 0, color, 0, 0}, {x + 6, 0, color, 1, 0}, {x + 6, 6, color, 1, 1}, {x, 6, color, 0, 1}});
    }

    Image Draw(DrawCall call, int height = 6) {
        call.texture = texture.get();
        call.vertices = vertices;
        call.indices = indices;
        Image picture = graphics.Capture({GROUND, {&call, 1}}, 12, height);
        vertices.clear();
        indices.clear();
        return picture;
    }

    // Declared before the texture, so it is destroyed after it.
    OffscreenGraphics graphics{GetParam()};
    std::shared_ptr<Texture> texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

TEST_P(Drawing, EachProgramCombinesTexelColourAndGround) {
    // Makes sure that the renderer asked for is the one that draws, as otherwise one renderer
    // could be tested twice.
    ASSERT_EQ(graphics.rendererName(), GetParam() == RendererKind::OpenGl ? "opengl" : "software");
    const struct {
        Program program;
        Rgba color, onTexel, onClearTexel;
    } cases[] = {
        {Program::Basic, WHITE, TEXEL, GROUND},
        {Program::Basic, GREY, {50, 30, 10, 255}, GROUND},
        {Program::Basic, {255, 255, 255, 128}, {70, 50, 30, 255}, GROUND},
        {Program::Additive, GREY, {90, 70, 50, 255}, GROUND},
        {Program::AdditiveColor, BLACK, TEXEL, GROUND},
        {Program::AdditiveColor, GREY, {228, 188, 148, 255}, GROUND},
        {Program::AdditiveColor, {128, 128, 128, 128}, {134, 114, 94, 255}, GROUND},
        {Program::Solid, GREY, TEXEL, {0, 200, 0, 255}},
        {Program::SolidColored, GREY, {50, 30, 10, 255}, {0, 100, 0, 255}},
        {Program::BasicPixelSnap, WHITE, TEXEL, GROUND},
    };
    // Grey halves a channel, 100 × 128 / 255 = 50. Additive adds that to the ground, 50 + 40 = 90,
    // while AdditiveColor adds the colour to the texel, 100 + 128 = 228. Half alpha then mixes
    // with the ground: 228 × 0.5 + 40 × 0.5 = 134.
    for (const auto& example : cases) {
        SCOPED_TRACE(&example - cases);
        AddQuad(example.color);
        const Image picture = Draw({.program = example.program});
        // The three pixels meet at the corner of the opaque texel, so a picture that is shifted or
        // flipped fails.
        EXPECT_THAT(picture.At(2, 2), IsNear(example.onTexel));
        EXPECT_THAT(picture.At(3, 2), IsNear(example.onClearTexel));
        EXPECT_THAT(picture.At(2, 3), IsNear(example.onClearTexel));
    }
}

TEST_P(Drawing, AFlashDoesNotShineThroughTheQuadInFront) {
    AddQuad(GREY);
    AddQuad(BLACK, 1);
    const Image picture = Draw({.program = Program::AdditiveColor});
    EXPECT_THAT(picture.At(0, 0), IsNear(Rgba{228, 188, 148, 255}));
    // The black quad starts at x = 1 and adds nothing to its texel, so the bare texel must appear
    // here, with none of the 128 that the quad behind it added.
    EXPECT_THAT(picture.At(1, 0), IsNear(TEXEL));
}

TEST_P(Drawing, TransformsSnapsBlursAndSurvivesAStrayUv) {
    AddQuad(WHITE);
    // Pushes the bottom right corner just past the texture's edge, which must neither fail nor
    // change the picture.
    vertices[2].u = 1.0001f;
    const Image moved = Draw({.program = Program::BasicPixelSnap, .transform = {.tx = 4.7f}});
    // Snapping rounds 4.7 to 5, so the opaque texel covers the pixels 5 to 7.
    for (int x = 0; x < moved.width; x++)
        EXPECT_THAT(moved.At(x, 1), IsNear(x >= 5 && x < 8 ? TEXEL : GROUND)) << x;

    AddQuad(WHITE);
    // This pixel lies just right of the opaque texel and would show the plain ground unblurred;
    // the blur has to carry some red over.
    EXPECT_GT(Draw({.program = Program::Blur, .blurAmount = 1}).At(3, 1).r, GROUND.r + 5);
}

TEST_P(Drawing, TexelsStayEvenAtAHalfPixel) {
    constexpr int SIDE = 512;
    Image stripes(SIDE, SIDE, BLACK);
    for (int y = 1; y < SIDE; y += 2)
        std::fill_n(&stripes.At(0, y), SIDE, WHITE);
    texture = graphics.CreateTexture(stripes);
    texture->SetFilter(Filter::Point);
    for (int top = 0; top < 100; top += 2) {
        // Seven rows of texels, three of them white, at three pixels each.
        AddQuad(WHITE);
        for (Vertex& corner : vertices) {
            // y must be set first, as it needs v as the 0 or 1 that the next line overwrites.
            corner.y = 3 * top + 1.5f + 21 * corner.v;
            corner.v = (top + 7 * corner.v) / SIDE;
        }
        const Image picture = Draw({}, 330);
        for (int row = 0; row < 3; row++) {
            // The half pixel puts texel borders exactly on pixel centres, and the renderers settle
            // that tie differently: for top = 0 the first white row is 5 in OpenGL and 4 in
            // software. In both, each stripe must still be three pixels high.
            const int first = 3 * top + (GetParam() == RendererKind::OpenGl ? 5 : 4) + 6 * row;
            for (int y = 0; y < 6; y++)
                ASSERT_THAT(picture.At(2, first + y), IsNear(y < 3 ? WHITE : BLACK)) << top;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Drawing, testing::Values(RendererKind::OpenGl, RendererKind::Software),
                         [](const auto& info) { return info.param == RendererKind::OpenGl ? "OpenGl" : "Software"; });

} // namespace
} // namespace platform
