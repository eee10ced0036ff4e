#pragma once

#include "platform/Graphics.h"
#include "platform/sdl/Sdl.h"

namespace platform {

/// A texture that reaches the device when it is first drawn.
class SdlTexture final : public Texture {
public:
    explicit SdlTexture(Image image) : _image(std::move(image)) {}

    int width() const override { return _image.width; }
    int height() const override { return _image.height; }
    void SetFilter(Filter filter) override;
    void Update(const Image& image) override;

    SDL_Texture* Colors(SDL_Renderer* renderer);
    /// The same shapes in white.
    SDL_Texture* Silhouette(SDL_Renderer* renderer);

private:
    SdlPtr<SDL_Texture> Upload(SDL_Renderer* renderer, const Image& image) const;
    void DropUploads();

    Image _image;
    Filter _filter = Filter::Bilinear;
    SdlPtr<SDL_Texture> _colors;
    SdlPtr<SDL_Texture> _silhouette;
};

} // namespace platform
