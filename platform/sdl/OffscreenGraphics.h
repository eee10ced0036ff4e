#pragma once

#include "platform/sdl/SdlGraphics.h"

#include <optional>

namespace platform {

enum class RendererKind {
    Any, ///< OpenGL where the machine has it
    OpenGl,
    Software,
};

/// A device that needs no display. It costs nothing until the first picture is drawn.
class OffscreenGraphics final : public SdlGraphics {
public:
    explicit OffscreenGraphics(RendererKind kind = RendererKind::Any) : _kind(kind) {}

    SDL_Renderer* renderer() override;

private:
    void OpenGl();
    void OpenSoftware();

    RendererKind _kind;
    std::optional<SdlVideo> _video;
    SdlPtr<SDL_Window> _window;
    SdlPtr<SDL_Surface> _surface;
    SdlPtr<SDL_Renderer> _renderer;
};

} // namespace platform
