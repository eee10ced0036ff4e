#pragma once

#include "platform/Graphics.h"
#include "platform/sdl/Sdl.h"

#include <vector>

namespace platform {

/// Draws scenes on a renderer's current target. It builds every `Program` from the three blend modes that all of SDL's
/// renderers have.
class SdlPainter {
public:
    void Paint(SDL_Renderer* renderer, const Scene& scene);

private:
    enum class Blend { None, Alpha, Add };

    void Draw(const DrawCall& call);
    /// The call's vertices as its program wants them; a copy only when they have to change.
    std::span<const Vertex> Prepare(const DrawCall& call);
    void DrawAdditiveColor(const DrawCall& call, std::span<const Vertex> vertices);
    void DrawBlurred(const DrawCall& call, std::span<const Vertex> vertices);
    /// Without indices, the vertices are taken three by three.
    void Submit(SDL_Texture* texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices = {});

    SDL_Renderer* _renderer = nullptr;
    // Kept between frames, so that drawing does not allocate.
    std::vector<Vertex> _prepared;
    std::vector<Vertex> _pass;
    std::vector<Vertex> _clamped;
};

} // namespace platform
