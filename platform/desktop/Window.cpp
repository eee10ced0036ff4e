/*
 * Opens the game's window and shows in it a picture of fixed size, a whole multiple of 180 by 320
 * pixels chosen from the room on the display. `Present` draws straight to the window when the
 * sizes match, and otherwise by way of a canvas that it scales between black bars. Mouse and touch
 * positions go back through the same `Letterbox`, so that they agree with what is drawn.
 */
#include "platform/desktop/Window.h"

#include "platform/Image.h"
#include "platform/desktop/GameIcon.h"
#include "platform/desktop/Letterbox.h"

#include <SDL.h>

#include <cmath>

namespace platform {
namespace {

constexpr int PHONE_WIDTH = 180;
constexpr int PHONE_HEIGHT = 320;
constexpr int MAX_SCALE = 8;
constexpr char NO_DISPLAY[] = "There is no display to open a window on";

/// With no address of an X or Wayland display there is nothing to open, and SDL would try each kind in turn, some
/// of which complain on the way. A chosen driver is left to SDL.
const char* RequireDisplayAddress() {
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error(NO_DISPLAY);
    return nullptr;
}

/// Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
void RequireDisplay(const SdlVideo& video) {
    if (!video.isSeen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error(NO_DISPLAY);
}

/// The game's icon, where the desktop shows one. Without the picture the window has the desktop's default.
void SetIcon(SDL_Window* window) {
    auto icon = GameIcon();
    if (!icon)
        return;
    // The surface borrows the pixels of `icon`, which must therefore outlive it. SDL copies the
    // surface into the window's icon, so both may go at the end of this function.
    const SdlPtr<SDL_Surface> surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                               icon->width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
            "make the icon");
    SDL_SetWindowIcon(window, surface.get());
}

} // namespace

// The address check runs as the argument of `_video`, so it throws before SDL's video starts.
Window::Window(const char* title) : _video(RequireDisplayAddress()) {
    RequireDisplay(_video);
    _window = Own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PHONE_WIDTH, PHONE_HEIGHT,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  "open a window");
    SetIcon(_window.get());
    _renderer = Own(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "start a renderer");
    // The fit needs the renderer, which tells the output's size in pixels. The window stays hidden
    // until then, so its first small size is never seen.
    FitToDisplay();
    SDL_ShowWindow(_window.get());
    // It is on by default, and would let an input method take the keys.
    SDL_StopTextInput();
}

int Window::pictureWidth() const {
    return PHONE_WIDTH * _scale;
}

int Window::pictureHeight() const {
    return PHONE_HEIGHT * _scale;
}

void Window::FitToDisplay() {
    // Pixels for each window unit. This holds only while the window still has the height it was
    // created with: an output 640 pixels high gives 2.
    const float density = static_cast<float>(outputSize().second) / PHONE_HEIGHT;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(_window.get()));
    // If SDL cannot tell the usable bounds, the room stays that of one phone screen.
    SDL_Rect room{0, 0, PHONE_WIDTH, PHONE_HEIGHT};
    SDL_GetDisplayUsableBounds(display, &room);
    const float fit = std::min(room.w * density / PHONE_WIDTH, room.h * density / PHONE_HEIGHT);
    // Rounded down, so that the picture fits. A room of 1920 by 1040 units at density 1 gives
    // min(10.67, 3.25), so scale 3 and a picture of 540 by 960. A room too small for scale 1 still
    // gets 1.
    _scale = std::clamp(static_cast<int>(fit), 1, MAX_SCALE);

    const auto toWindowUnits = [&](int pixels) { return static_cast<int>(std::lround(pixels / density)); };
    SDL_SetWindowMinimumSize(_window.get(), toWindowUnits(PHONE_WIDTH), toWindowUnits(PHONE_HEIGHT));
    SDL_SetWindowSize(_window.get(), toWindowUnits(pictureWidth()), toWindowUnits(pictureHeight()));
    SDL_SetWindowPosition(_window.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void Window::Present(const Scene& scene) {
    const auto [width, height] = outputSize();
    if (width == pictureWidth() && height == pictureHeight()) {
        Paint(scene);
    } else {
        // Made once and kept: its size follows the picture, not the window, so resizing the window
        // does not outdate it.
        if (!_canvas)
            _canvas = CreateTarget(pictureWidth(), pictureHeight());
        SDL_SetRenderTarget(renderer(), _canvas.get());
        Paint(scene);
        // Back to the window before the clear, which would otherwise wipe the canvas. The empty
        // scene paints the bars black.
        SDL_SetRenderTarget(renderer(), nullptr);
        Paint({.clearColor = {0, 0, 0, 255}});
        const Letterbox box(pictureWidth(), pictureHeight(), width, height);
        const SDL_Rect place{box.x, box.y, box.width, box.height};
        SDL_RenderCopy(renderer(), _canvas.get(), nullptr, &place);
    }
    SDL_RenderPresent(renderer());
}

void Window::BringToFront() {
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(_window.get());
    SDL_RaiseWindow(_window.get());
}

void Window::ToggleFullScreen() {
    const bool isFullScreen = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN;
    // The desktop kind keeps the display's resolution, and its flag includes the bit tested above.
    SDL_SetWindowFullscreen(_window.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::pair<float, float> Window::MouseToPicture(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    // The half aims at the middle of the window unit, and the division makes the position a
    // fraction of the window, as a touch has it.
    return TouchToPicture((x + 0.5f) / width, (y + 0.5f) / height);
}

std::pair<float, float> Window::TouchToPicture(float x, float y) const {
    const auto [width, height] = outputSize();
    const Letterbox box(pictureWidth(), pictureHeight(), width, height);
    // The picture's y runs upwards, hence the flip. With a 540 by 960 picture in a 1920 by 1080
    // output, the box is 607 wide at x 656, and (0.5, 0.25) becomes about (270, 720). A point on
    // the bars falls outside the picture's range and is not clamped.
    return {(x * width - box.x) / box.width * pictureWidth(),
            (1 - (y * height - box.y) / box.height) * pictureHeight()};
}

std::pair<int, int> Window::outputSize() const {
    std::pair size(pictureWidth(), pictureHeight());
    SDL_GetRendererOutputSize(_renderer.get(), &size.first, &size.second);
    return size;
}

} // namespace platform
