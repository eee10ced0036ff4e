/*
 * Holds a picture as one flat run of pixels, and declares its conversion from and to PNG.
 */
#pragma once

#include "platform/Rgba.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A picture in memory, rows from the top.
struct Image {
    Image() = default;
    Image(int width, int height, Rgba fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    // Coordinates are not checked. In a picture 4 wide, (1, 2) is pixel 2 * 4 + 1 = 9.
    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

enum class PngChannels { Rgb, Rgba };

// Gives nothing when the bytes cannot be decoded.
std::optional<Image> DecodePng(std::string_view bytes);
std::string EncodePng(const Image& image, PngChannels channels = PngChannels::Rgba);

} // namespace platform
