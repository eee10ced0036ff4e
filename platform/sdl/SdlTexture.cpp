/*
 * Makes SDL textures lazily from pixels held in memory, and remakes them after an update. Colors
 * and Silhouette may be called in either order: the silhouette takes its alpha from the image
 * while that is held, and from the saved alpha afterwards.
 */
#include "platform/sdl/SdlTexture.h"

#include <SDL.h>

namespace platform {
namespace {

SDL_ScaleMode ScaleModeOf(Filter filter) {
    return filter == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

} // namespace

// The sizes are read before the image is moved from, because members are initialised in the order
// of their declaration.
SdlTexture::SdlTexture(Image image) : _width(image.width), _height(image.height), _image(std::move(image)) {}

void SdlTexture::SetFilter(Filter filter) {
    _filter = filter;
    for (SDL_Texture* texture : {_colors.get(), _silhouette.get()}) {
        if (texture)
            SDL_SetTextureScaleMode(texture, ScaleModeOf(filter));
    }
}

void SdlTexture::Update(const Image& image) {
    _image = image;
    // Left in place, the old alpha would be preferred to that of the new image in the next
    // silhouette.
    _alpha.clear();
    _colors.reset();
    _silhouette.reset();
}

SDL_Texture* SdlTexture::Colors(SDL_Renderer* renderer) {
    if (!_colors) {
        _colors = Upload(renderer, _image);
        KeepOnlyAlpha();
    }
    return _colors.get();
}

SDL_Texture* SdlTexture::Silhouette(SDL_Renderer* renderer) {
    if (!_silhouette) {
        Image white(_width, _height);
        for (std::size_t i = 0; i < white.pixels.size(); i++)
            white.pixels[i] = {255, 255, 255, _alpha.empty() ? _image.pixels[i].a : _alpha[i]};
        _silhouette = Upload(renderer, white);
        _alpha = {};
    }
    return _silhouette.get();
}

SdlPtr<SDL_Texture> SdlTexture::Upload(SDL_Renderer* renderer, const Image& image) const {
    auto texture = Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _width, _height),
                       "create a texture");
    // The pitch is in bytes: a row of 100 pixels at 4 bytes each gives 400.
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), _width * static_cast<int>(sizeof(Rgba)));
    SDL_SetTextureScaleMode(texture.get(), ScaleModeOf(_filter));
    return texture;
}

void SdlTexture::KeepOnlyAlpha() {
    // A silhouette that already exists needs no alpha any more.
    if (!_silhouette) {
        _alpha.resize(_image.pixels.size());
        for (std::size_t i = 0; i < _alpha.size(); i++)
            _alpha[i] = _image.pixels[i].a;
    }
    _image = {};
}

} // namespace platform
