#pragma once

#include "platform/Image.h"

#include <span>

/// The picture arithmetic behind the operations of the sources. x runs right and y down from the top left.
namespace assets {

using platform::Image;
using platform::Rgba;

constexpr Rgba CLEAR{0, 0, 0, 0};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Makes an image of `pixel(x, y)`.
template <typename Function>
Image Generate(int width, int height, Function pixel) {
    Image image(width, height, CLEAR);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++)
            image.At(x, y) = pixel(x, y);
    }
    return image;
}

/// The pixel, or clear outside the image.
Rgba Sample(const Image& image, int x, int y);
Rgba Mix(Rgba from, Rgba to, int percent);
Rgba Multiply(Rgba a, Rgba b);
Rgba Over(Rgba top, Rgba bottom);

/// The smallest box around all visible pixels; one pixel for an empty image.
Box VisibleBox(const Image& image);

/// Draws `top` over `canvas`, clipped to it.
void Draw(Image& canvas, const Image& top, int x, int y);

/// The box may reach beyond the image, where it is clear.
Image Crop(const Image& image, Box box);
Image Pad(const Image& image, Insets insets);
Image Enlarge(const Image& image, int factor);
Image Tile(const Image& image, int width, int height);
Image Silhouette(const Image& image, Rgba colour);

/// Resizes by repeating what lies between the insets.
Image NineSlice(const Image& image, int width, int height, Insets insets);

/// Grows by one pixel all round and lines the figure with `colour`, or else with its own edge darkened.
Image Outline(const Image& image, std::optional<Rgba> colour = {});

/// Spreads the image's tones over `ramp`, darkest first, so that a black and a white figure come out equally bright.
Image Ramp(const Image& image, std::span<const Rgba> ramp);

} // namespace assets
