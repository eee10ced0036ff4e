#include "platform/sdl/OffscreenGraphics.h"

#include "platform/Log.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
// Keeps Mesa loaded. Once it is unloaded, all that its globals held looks leaked, and no suppression can name it.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace platform {

SDL_Renderer* OffscreenGraphics::renderer() {
    if (!_renderer && _kind != RendererKind::Software) {
        try {
            OpenGl();
        } catch (const std::runtime_error& error) {
            if (_kind == RendererKind::OpenGl)
                throw;
            Log("{}. Drawing in software.", error.what());
        }
    }
    if (!_renderer)
        OpenSoftware();
    return _renderer.get();
}

// Pictures are drawn on targets of their own, so the window and the surface can be a single pixel.

void OffscreenGraphics::OpenGl() {
    _video.emplace("offscreen");
    _window = Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "start OpenGL");
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    _renderer = Own(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                    "start OpenGL");
}

void OffscreenGraphics::OpenSoftware() {
    _surface = Own(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32), "create a surface");
    _renderer = Own(SDL_CreateSoftwareRenderer(_surface.get()), "start the software renderer");
}

} // namespace platform
