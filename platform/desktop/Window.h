#pragma once

#include "platform/sdl/SdlGraphics.h"

#include <utility>

namespace platform {

/// The game's portrait window. The picture keeps the size it had at the start, and is scaled to fit when the window
/// changes.
class Window final : public SdlGraphics {
public:
    /// Opens at the largest whole multiple of the phone's screen that fits the display.
    explicit Window(const char* title);

    SDL_Renderer* renderer() override { return _renderer.get(); }
    int pictureWidth() const;
    int pictureHeight() const;

    void Present(const Scene& scene);
    void BringToFront();
    void ToggleFullScreen();

    /// From the window's coordinates to the picture's pixels, counted from its bottom-left corner.
    std::pair<float, float> MouseToPicture(int x, int y) const;
    /// The same from fractions of the window's size.
    std::pair<float, float> TouchToPicture(float x, float y) const;

private:
    void FitToDisplay();
    std::pair<int, int> outputSize() const;

    SdlVideo _video;
    SdlPtr<SDL_Window> _window;
    SdlPtr<SDL_Renderer> _renderer;
    /// Holds the picture while the window has another size.
    SdlPtr<SDL_Texture> _canvas;
    int _scale = 1;
};

} // namespace platform
