/*
 * Makes textures from images and draws scenes into pictures. Capture paints on a render target of
 * its own and reads the pixels back into memory, on whichever renderer renderer() supplies.
 */
#include "platform/sdl/SdlGraphics.h"

#include "platform/sdl/SdlTexture.h"

#include <SDL.h>

namespace platform {

std::shared_ptr<Texture> SdlGraphics::CreateTexture(const Image& image) {
    return std::make_shared<SdlTexture>(image);
}

Image SdlGraphics::Capture(const Scene& scene, int width, int height) {
    const SdlPtr<SDL_Texture> target = CreateTarget(width, height);
    Image image(width, height);
    SDL_SetRenderTarget(renderer(), target.get());
    Paint(scene);
    // The row length is in bytes, and RGBA32 means the byte order R, G, B, A on every machine.
    const int status = SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                            width * static_cast<int>(sizeof(Rgba)));
    // Restored before the status is checked, so that a throw does not leave the renderer on a
    // target about to be destroyed.
    SDL_SetRenderTarget(renderer(), nullptr);
    if (status < 0)
        ThrowSdlError("read the picture back");

    // The solid programs write their texels' alpha, which a screen ignores.
    if (scene.clearColor.a == 255) {
        // With a clear colour that is not opaque, the alpha is kept as drawn.
        for (Rgba& pixel : image.pixels)
            pixel.a = 255;
    }
    return image;
}

std::string SdlGraphics::rendererName() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer(), &info);
    return info.name;
}

SdlPtr<SDL_Texture> SdlGraphics::CreateTarget(int width, int height) {
    auto target = Own(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
                      "create a render target");
    // Without blending or smoothing, a copy of the target keeps its texels as they are, alpha
    // included.
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
    return target;
}

} // namespace platform
