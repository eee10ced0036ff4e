/*
 * Draws the gallery on an offscreen device and checks the picture, the scrolling and a button that
 * removes itself. The fixture replaces the framework that VexloTest started with one on the
 * renderer that the test names, then loads fonts and images and puts a Gallery on the stage.
 */
#include "tests/game/gallery/Gallery.h"

#include "framework/input/FTouch.h"
#include "framework/qv/QVRandom.h"
#include "game/core/style/KJFonts.h"
#include "platform/sdl/OffscreenGraphics.h"
#include "tests/support/VexloTest.h"

#include <fstream>

using platform::RendererKind;

namespace {

class GalleryTest : public VexloTest {
protected:
    // The device is a member of this class and would otherwise go before the base class's
    // framework, which draws on it.
    ~GalleryTest() override { vexlo.reset(); }

    /// Starts the framework again, on a device that really draws.
    Gallery* Open(RendererKind kind) {
        // Copied first, as the old framework goes before the new device is made, and the new
        // framework starts on that device.
        VexloParams params = vexlo->vexloParams();
        params.backgroundColor = {0.1f, 0.15f, 0.25f};
        vexlo.reset();
        device.emplace(kind);
        vexlo.emplace().Init(params);
        // Gives the sparks the same random values for either renderer, without which the pictures
        // could not be compared.
        QVRandom::Seed(1);

        for (const char* atlas : {"Atlases/MainAtlas", "Atlases/TrophyAtlas"})
            Vexlo::atlasManager->LoadAtlas(atlas)->texture()->SetFilter(platform::Filter::Point);
        KJFonts::Load();
        // Must come before the Gallery is made, which loads these files.
        resources.files.merge(Gallery::DrawImages());
        Gallery* gallery = Vexlo::stage->AddNew<Gallery>();
        RunFrames(35);
        return gallery;
    }

    /// Also leaves the picture in the build folder, to be looked at.
    platform::Image Shoot(RendererKind kind) {
        Open(kind);
        const platform::Image image = device->Capture(vexlo->scene(), 540, 960);
        std::ofstream(resources.root().parent_path() / ("gallery-" + device->rendererName() + ".png"), std::ios::binary)
            << platform::EncodePng(image);
        return image;
    }

    std::optional<platform::OffscreenGraphics> device;
};

// The largest difference among red, green and blue; alpha is not compared.
int Difference(platform::Rgba a, platform::Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// Whether the top of the picture has strokes, all of them a whole number of points high.
bool HasEvenText(const platform::Image& image) {
    // At three pixels to a point this is about 77 points down, between the last line of text and
    // the sprites.
    constexpr int TEXT_BOTTOM = 232;
    int strokes = 0;
    for (int x = 0; x < image.width; x++) {
        for (int y = 0, run = 0; y < TEXT_BOTTOM; y++) {
            const bool isInk = image.At(x, y) != image.At(0, 0);
            // A run that has just ended at 6 pixels passes and one of 4 fails; between strokes the
            // run is 0 and passes.
            if (!isInk && run % 3 != 0)
                return false;
            strokes += !isInk && run > 0;
            run = isInk ? run + 1 : 0;
        }
    }
    // Without this an empty picture would count as even.
    return strokes > 1000;
}

} // namespace

TEST_F(GalleryTest, BothRenderersDrawTheSamePictureWithCrispText) {
    const platform::Image gl = Shoot(RendererKind::OpenGl);
    const platform::Image software = Shoot(RendererKind::Software);

    // They may disagree along the edges of what is turned or lies between two pixels.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < gl.pixels.size(); i++)
        differing += Difference(gl.pixels[i], software.pixels[i]) > 16;
    // One pixel in 40 is 12960 of 540 by 960.
    EXPECT_LT(differing, gl.pixels.size() / 40);

    EXPECT_TRUE(HasEvenText(gl));
    EXPECT_TRUE(HasEvenText(software));
}

TEST_F(GalleryTest, ADragPastTheEndStretchesAndSpringsBack) {
    const Gallery* gallery = Open(RendererKind::Software);
    Touch(TouchPhase::Began, -50, Gallery::STRIP_Y);
    Touch(TouchPhase::Moved, 50, Gallery::STRIP_Y);
    // The finger moves 100 to the right from position 0, the strip's end, yet the strip gives way
    // by only 28.7.
    EXPECT_NEAR(gallery->scrollPosition(), -28.7f, 0.05f);
    RunFrames(20);
    Touch(TouchPhase::Ended, 50, Gallery::STRIP_Y);
    RunFrames(60);
    EXPECT_EQ(gallery->scrollPosition(), 0);
}

TEST_F(GalleryTest, AButtonMayRemoveItselfInItsOwnHandler) {
    Open(RendererKind::Software);
    const std::size_t before = Object::liveCount();
    // The second tap lands where the button was.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended})
        Touch(phase, Gallery::VANISHING_BUTTON.x, Gallery::VANISHING_BUTTON.y);
    // Fewer live objects than before shows that the button was freed, not just taken off the
    // stage.
    EXPECT_LT(Object::liveCount(), before);
}
