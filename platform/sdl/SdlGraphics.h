#pragma once

#include "platform/sdl/SdlPainter.h"

namespace platform {

/// The graphics device on one of SDL's renderers, in a window or without one.
class SdlGraphics : public Graphics {
public:
    /// SDL's renderers all meet pixels as OpenGL does, so the text is the same on each.
    std::string versionText() const override { return "SDL, with OpenGL pixel centres"; }
    std::shared_ptr<Texture> CreateTexture(const Image& image) override;
    Image Capture(const Scene& scene, int width, int height) override;

    virtual SDL_Renderer* renderer() = 0;
    /// SDL's name for the renderer: "opengl", "software" and so on.
    std::string rendererName();
    /// Draws on the renderer's current target.
    void Paint(const Scene& scene) { _painter.Paint(renderer(), scene); }
    /// A texture that can be drawn on.
    SdlPtr<SDL_Texture> CreateTarget(int width, int height);

private:
    SdlPainter _painter;
};

} // namespace platform
