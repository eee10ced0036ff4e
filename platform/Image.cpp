/*
 * Converts between PNG bytes and pictures through stb, with both sides in memory.
 */
#include "platform/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace platform {

std::optional<Image> DecodePng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Asking for sizeof(Rgba), four channels, makes stb expand any file to the layout of our
    // pixels, so one memcpy is enough. The deleter frees stb's buffer on both returns.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, sizeof(Rgba)),
        stbi_image_free);
    if (!data)
        return std::nullopt;
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), data.get(), image.pixels.size() * sizeof(Rgba));
    return image;
}

std::string EncodePng(const Image& image, PngChannels channels) {
    const int channelCount = channels == PngChannels::Rgb ? 3 : 4;
    std::string samples;
    samples.reserve(image.pixels.size() * channelCount);
    // Rgb takes the first three bytes of each pixel and drops alpha: four pixels give 12 bytes,
    // not 16.
    for (const Rgba& pixel : image.pixels)
        samples.append(reinterpret_cast<const char*>(&pixel), channelCount);

    std::string png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 tells stb that the rows are tightly packed.
    stbi_write_png_to_func(append, &png, image.width, image.height, channelCount, samples.data(), 0);
    return png;
}

} // namespace platform
