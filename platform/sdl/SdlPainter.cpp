#include "platform/sdl/SdlPainter.h"

#include "platform/sdl/SdlTexture.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

constexpr std::size_t INDICES_PER_QUAD = 6;

// At an odd scale, a sprite at a half point has its texels' edges on pixel centres, where rounding would make some
// texels a pixel wider and others narrower. This shift, in pixels, settles every such tie the same way.
// It is a power of two because the software renderer truncates sizes, which must therefore stay exact.
constexpr float TIE_BREAK = 0.125f;

SdlTexture& TextureOf(const DrawCall& call) {
    return static_cast<SdlTexture&>(*call.texture);
}

bool AddsLight(Rgba color) {
    return color.a > 0 && (color.r > 0 || color.g > 0 || color.b > 0);
}

} // namespace

void SdlPainter::Paint(SDL_Renderer* renderer, const Scene& scene) {
    _renderer = renderer;
    SDL_SetRenderDrawColor(renderer, scene.clearColor.r, scene.clearColor.g, scene.clearColor.b, scene.clearColor.a);
    SDL_RenderClear(renderer);
    for (const DrawCall& call : scene.drawCalls) {
        if (!call.indices.empty())
            Draw(call);
    }
}

void SdlPainter::Draw(const DrawCall& call) {
    const std::span<const Vertex> vertices = Prepare(call);
    SDL_Texture* colors = TextureOf(call).Colors(_renderer);
    switch (call.program) {
    case Program::Basic:
    case Program::BasicPixelSnap: return Submit(colors, Blend::Alpha, vertices, call.indices);
    case Program::Additive: return Submit(colors, Blend::Add, vertices, call.indices);
    case Program::Solid:
    case Program::SolidColored: return Submit(colors, Blend::None, vertices, call.indices);
    case Program::AdditiveColor: return DrawAdditiveColor(call, vertices);
    case Program::Blur: return DrawBlurred(call, vertices);
    }
}

std::span<const Vertex> SdlPainter::Prepare(const DrawCall& call) {
    const Transform& t = call.transform;
    const float shift = call.program == Program::BasicPixelSnap ? 0 : TIE_BREAK;
    const float tx = t.tx + shift;
    const float ty = t.ty + shift;
    _prepared.assign(call.vertices.begin(), call.vertices.end());
    for (Vertex& vertex : _prepared) {
        const Vertex source = vertex;
        vertex.x = t.a * source.x + t.c * source.y + tx;
        vertex.y = t.b * source.x + t.d * source.y + ty;
        if (call.program == Program::BasicPixelSnap) {
            vertex.x = std::floor(vertex.x + 0.5f);
            vertex.y = std::floor(vertex.y + 0.5f);
        } else if (call.program == Program::Solid) {
            vertex.color = {255, 255, 255, 255};
        }
    }
    return _prepared;
}

// The texture goes down untinted, and its silhouette adds the colour. That has to happen before the next quad is
// drawn, or a flash would shine through whatever stands in front of it. Black quads add nothing and stay batched.
void SdlPainter::DrawAdditiveColor(const DrawCall& call, std::span<const Vertex> vertices) {
    SdlTexture& texture = TextureOf(call);
    _pass.clear();
    for (std::size_t first = 0; first < call.indices.size(); first += INDICES_PER_QUAD) {
        const std::size_t count = std::min(INDICES_PER_QUAD, call.indices.size() - first);
        std::array<Vertex, INDICES_PER_QUAD> quad;
        bool addsLight = false;
        for (std::size_t corner = 0; corner < count; corner++) {
            const Vertex& vertex = quad[corner] = vertices[call.indices[first + corner]];
            addsLight |= AddsLight(vertex.color);
            _pass.emplace_back(vertex).color = {255, 255, 255, vertex.color.a};
        }
        if (addsLight) {
            Submit(texture.Colors(_renderer), Blend::Alpha, _pass);
            Submit(texture.Silhouette(_renderer), Blend::Add, std::span(quad).first(count));
            _pass.clear();
        }
    }
    Submit(texture.Colors(_renderer), Blend::Alpha, _pass);
}

// The nth shifted copy is drawn with 1/n of the alpha, which leaves the mean of them all.
void SdlPainter::DrawBlurred(const DrawCall& call, std::span<const Vertex> vertices) {
    int copies = 0;
    for (const float shiftV : {0.0f, -0.5f, 0.5f}) {
        for (const float shiftU : {0.0f, -0.5f, 0.5f}) {
            copies++;
            _pass.assign(vertices.begin(), vertices.end());
            for (Vertex& vertex : _pass) {
                vertex.u += shiftU * call.blurAmount;
                vertex.v += shiftV * call.blurAmount;
                vertex.color.a = static_cast<std::uint8_t>(vertex.color.a / copies);
            }
            Submit(TextureOf(call).Colors(_renderer), Blend::Alpha, _pass, call.indices);
        }
    }
}

void SdlPainter::Submit(SDL_Texture* texture, Blend blend, std::span<const Vertex> vertices,
                        std::span<const int> indices) {
    if (vertices.empty())
        return;
    constexpr std::array MODES = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    SDL_SetTextureBlendMode(texture, MODES[static_cast<std::size_t>(blend)]);
    const auto render = [&](std::span<const Vertex> corners) {
        return SDL_RenderGeometry(_renderer, texture, reinterpret_cast<const SDL_Vertex*>(corners.data()),
                                  static_cast<int>(corners.size()), indices.data(), static_cast<int>(indices.size()));
    };
    if (render(vertices) == 0)
        return;

    // SDL refuses the whole mesh over a single uv outside 0..1.
    _clamped.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : _clamped) {
        vertex.u = std::clamp(vertex.u, 0.0f, 1.0f);
        vertex.v = std::clamp(vertex.v, 0.0f, 1.0f);
    }
    render(_clamped);
}

} // namespace platform
