#pragma once

#include "platform/Graphics.h"
#include "platform/sdl/Sdl.h"

#include <cstdint>

namespace platform {

/// A texture that reaches the device when it is first drawn. Once it has, only the alpha of its pixels stays in memory,
/// for the white silhouette, which is made the first time it is asked for.
class SdlTexture final : public Texture {
public:
    explicit SdlTexture(Image image);

    int width() const override { return _width; }
    int height() const override { return _height; }
    void SetFilter(Filter filter) override;
    void Update(const Image& image) override;

    SDL_Texture* Colors(SDL_Renderer* renderer);
    /// The same shapes in white.
    SDL_Texture* Silhouette(SDL_Renderer* renderer);

private:
    SdlPtr<SDL_Texture> Upload(SDL_Renderer* renderer, const Image& image) const;
    void KeepOnlyAlpha();

    int _width, _height;
    /// Until the colours are uploaded.
    Image _image;
    /// Until the silhouette is uploaded.
    std::vector<std::uint8_t> _alpha;
    Filter _filter = Filter::Bilinear;
    SdlPtr<SDL_Texture> _colors;
    SdlPtr<SDL_Texture> _silhouette;
};

} // namespace platform
