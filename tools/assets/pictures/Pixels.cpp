/*
 * Builds pictures pixel by pixel: the colour functions combine channels in integer arithmetic, and
 * the image functions make a new picture through Generate, which asks a lambda for the colour at
 * every position. Draw is the exception, as it changes its canvas in place. Crop is the base of
 * Pad, and NineSlice the base of Tile. Both read through Sample, so a position outside the source
 * gives a clear pixel and not a bad read.
 */
#include "tools/assets/pictures/Pixels.h"

#include <algorithm>
#include <cstdint>

namespace assets {
namespace {

constexpr Rgba OUTLINE_INK{0x24, 0x10, 0x2e, 0xff};
constexpr int OUTLINE_INK_PERCENT = 72;

template <typename Function>
Rgba Combine(Rgba a, Rgba b, Function channel) {
    const auto byte = [&](int first, int second) { return static_cast<std::uint8_t>(channel(first, second)); };
    return {byte(a.r, b.r), byte(a.g, b.g), byte(a.b, b.b), byte(a.a, b.a)};
}

// The weights add up to 1000 and nothing is divided, so equal tones stay exactly equal, which
// equal_range in Ramp relies on. Alpha plays no part.
int Luminance(Rgba colour) {
    return 299 * colour.r + 587 * colour.g + 114 * colour.b;
}

// With size 10, sourceSize 5 and insets of 1, position 0 stays 0, position 9 becomes 4, and
// position 5 becomes 1 + 4 % 3 = 2. The insets must leave at least one source pixel between them,
// since the remainder divides by that width.
int SliceCoordinate(int position, int size, int sourceSize, int before, int after) {
    if (position < before)
        return position;
    if (position >= size - after)
        return sourceSize - (size - position);
    return before + (position - before) % (sourceSize - before - after);
}

} // namespace

Rgba Sample(const Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height ? image.At(x, y) : CLEAR;
}

// Adding 50 before the division rounds to the nearest value. Alpha is mixed like the colours.
Rgba Mix(Rgba from, Rgba to, int percent) {
    return Combine(from, to, [=](int a, int b) { return (a * (100 - percent) + b * percent + 50) / 100; });
}

// Treats 255 as one, so white with some alpha changes nothing but the opacity: 255 * 191 gives
// 191.
Rgba Multiply(Rgba a, Rgba b) {
    return Combine(a, b, [](int first, int second) { return (first * second + 127) / 255; });
}

// Colours are not premultiplied, so each is weighted by its share of the final alpha. The early
// return for a clear top also keeps total above zero for the divisions.
Rgba Over(Rgba top, Rgba bottom) {
    if (top.a == 0)
        return bottom;
    if (top.a == 255)
        return top;
    const int topWeight = top.a * 255;
    const int bottomWeight = bottom.a * (255 - top.a);
    const int total = topWeight + bottomWeight;
    Rgba result = Combine(top, bottom, [=](int a, int b) { return (a * topWeight + b * bottomWeight) / total; });
    // Combine has averaged the alphas like a colour, so the real coverage replaces that: 128 over
    // 255 gives (32640 + 32385 + 127) / 255 = 255.
    result.a = static_cast<std::uint8_t>((total + 127) / 255);
    return result;
}

Box VisibleBox(const Image& image) {
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; y++) {
        for (int x = 0; x < image.width; x++) {
            if (image.At(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            // Rows are visited downwards, so the latest visible one is the lowest.
            bottom = y;
        }
    }
    return right < 0 ? Box{0, 0, 1, 1} : Box{left, top, right - left + 1, bottom - top + 1};
}

void Draw(Image& canvas, const Image& top, int x, int y) {
    // The loop bounds do the clipping, so x and y may be negative: at x = -2, canvas column 0
    // takes column 2 of the top picture.
    for (int row = std::max(y, 0); row < std::min(y + top.height, canvas.height); row++) {
        for (int column = std::max(x, 0); column < std::min(x + top.width, canvas.width); column++) {
            canvas.At(column, row) = Over(top.At(column - x, row - y), canvas.At(column, row));
        }
    }
}

Image Crop(const Image& image, Box box) {
    return Generate(box.width, box.height, [&](int x, int y) { return Sample(image, box.x + x, box.y + y); });
}

Image Pad(const Image& image, Insets insets) {
    return Crop(image, {-insets.left, -insets.top, image.width + insets.left + insets.right,
                        image.height + insets.top + insets.bottom});
}

Image Enlarge(const Image& image, int factor) {
    return Generate(image.width * factor, image.height * factor,
                    [&](int x, int y) { return image.At(x / factor, y / factor); });
}

Image Tile(const Image& image, int width, int height) {
    // Without insets, SliceCoordinate comes down to position % sourceSize, a plain repeat from the
    // top left.
    return NineSlice(image, width, height, {});
}

Image Silhouette(const Image& image, Rgba colour) {
    return Generate(image.width, image.height, [&](int x, int y) { return image.At(x, y).a ? colour : CLEAR; });
}

Image NineSlice(const Image& image, int width, int height, Insets insets) {
    return Generate(width, height, [&](int x, int y) {
        return Sample(image, SliceCoordinate(x, width, image.width, insets.left, insets.right),
                      SliceCoordinate(y, height, image.height, insets.top, insets.bottom));
    });
}

Image Outline(const Image& image, std::optional<Rgba> colour) {
    const Image padded = Pad(image, {1, 1, 1, 1});
    return Generate(padded.width, padded.height, [&](int x, int y) {
        if (padded.At(x, y).a)
            return padded.At(x, y);
        // The first visible neighbour decides the colour, in the order below, right, left, above.
        // Diagonal neighbours don't count, so an outer corner stays open.
        for (const auto& [dx, dy] : {std::pair{0, 1}, {1, 0}, {-1, 0}, {0, -1}}) {
            const Rgba neighbour = Sample(padded, x + dx, y + dy);
            if (neighbour.a)
                return colour.value_or(Mix(neighbour, OUTLINE_INK, OUTLINE_INK_PERCENT));
        }
        return CLEAR;
    });
}

Image Ramp(const Image& image, std::span<const Rgba> ramp) {
    std::vector<int> tones;
    for (const Rgba pixel : image.pixels) {
        if (pixel.a)
            tones.push_back(Luminance(pixel));
    }
    std::ranges::sort(tones);
    return Generate(image.width, image.height, [&](int x, int y) {
        const Rgba pixel = image.At(x, y);
        if (pixel.a == 0)
            return CLEAR;
        // A tone's place on the ramp is the share of the figure that is darker, counting half of its own pixels.
        const auto same = std::ranges::equal_range(tones, Luminance(pixel));
        // The two ranks are added and not halved, to stay in integers. Tones 1, 1, 5, 9 on a ramp
        // of 4 give doubled ranks 2, 5, 7 and entries 1, 2, 3. The rank is at most 2 * size - 1,
        // so the index stays within the ramp, and a figure of a single tone gets the middle entry.
        const std::size_t doubledRank = (same.begin() - tones.begin()) + (same.end() - tones.begin());
        return Multiply(ramp[doubledRank * ramp.size() / (2 * tones.size())], {255, 255, 255, pixel.a});
    });
}

} // namespace assets
