#include "platform/sdl/SdlTexture.h"

#include <SDL.h>

namespace platform {

void SdlTexture::SetFilter(Filter filter) {
    if (std::exchange(_filter, filter) != filter)
        DropUploads();
}

void SdlTexture::Update(const Image& image) {
    _image = image;
    DropUploads();
}

SDL_Texture* SdlTexture::Colors(SDL_Renderer* renderer) {
    if (!_colors)
        _colors = Upload(renderer, _image);
    return _colors.get();
}

SDL_Texture* SdlTexture::Silhouette(SDL_Renderer* renderer) {
    if (!_silhouette) {
        Image white = _image;
        for (Rgba& pixel : white.pixels)
            pixel = {255, 255, 255, pixel.a};
        _silhouette = Upload(renderer, white);
    }
    return _silhouette.get();
}

SdlPtr<SDL_Texture> SdlTexture::Upload(SDL_Renderer* renderer, const Image& image) const {
    auto texture = Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width(), height()),
                       "create a texture");
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), width() * static_cast<int>(sizeof(Rgba)));
    SDL_SetTextureScaleMode(texture.get(), _filter == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

void SdlTexture::DropUploads() {
    _colors.reset();
    _silhouette.reset();
}

} // namespace platform
