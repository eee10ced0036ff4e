#pragma once

// How light the drawn picture is, as the eye sees it.

#include "game/core/Config.h"
#include "platform/Image.h"
#include "tools/drive/View.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace shades {

/// Relative luminance, as the eye weighs the three primaries.
inline double Luminance(platform::Rgba pixel) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

/// How far apart two luminances are to the eye: 1 is none, 21 black on white.
inline double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// Points on the screen per pixel of the picture.
inline float PointsPerPixel(const platform::Image& picture) {
    return Config::WIDTH / static_cast<float>(picture.width);
}

/// The pixel at a point of the screen.
inline platform::Rgba PixelAt(const platform::Image& picture, Vector2 point) {
    const float scale = 1 / PointsPerPixel(picture);
    return picture.At(static_cast<int>((point.x + Config::HALF_WIDTH) * scale),
                      static_cast<int>((Config::HALF_HEIGHT - point.y) * scale));
}

/// The area within a rim of that width.
inline Rect Inside(Rect area, float rim) {
    return {area.xMin() + rim, area.yMin() + rim, area.width - 2 * rim, area.height - 2 * rim};
}

/// Calls back with the centre of each pixel of the picture that lies in the area, in points.
template <typename Visit>
void ForEachPixel(const platform::Image& picture, Rect area, Visit visit) {
    const float step = PointsPerPixel(picture);
    const auto first = [step](float from) { return std::max(0, static_cast<int>(std::floor(from / step))); };
    const int columnEnd =
        std::min(picture.width, static_cast<int>(std::ceil((area.xMax() + Config::HALF_WIDTH) / step)));
    const int rowEnd =
        std::min(picture.height, static_cast<int>(std::ceil((Config::HALF_HEIGHT - area.yMin()) / step)));
    for (int row = first(Config::HALF_HEIGHT - area.yMax()); row < rowEnd; row++) {
        for (int column = first(area.xMin() + Config::HALF_WIDTH); column < columnEnd; column++) {
            const Vector2 centre{(static_cast<float>(column) + 0.5f) * step - Config::HALF_WIDTH,
                                 Config::HALF_HEIGHT - (static_cast<float>(row) + 0.5f) * step};
            if (area.Contains(centre))
                visit(centre);
        }
    }
}

/// The shades of the pixels of an area, each as it is drawn, and how many there were.
struct Shade {
    double median = 0;
    std::size_t pixels = 0;
};

/// The pixels of an area of the screen that show the sprite `underneath`: those that neither a sprite in front of it
/// nor any label covers.
inline Shade ShadeOf(const drive::View& view, std::vector<drive::Seen>::const_iterator underneath,
                     const platform::Image& picture, Rect area) {
    const auto isCovered = [&](Vector2 point) {
        const auto covers = [&](const drive::Seen& thing) { return thing.bounds().Contains(point); };
        return std::any_of(underneath + 1, view.sprites.cend(), covers) || std::ranges::any_of(view.labels, covers);
    };
    std::vector<double> shades;
    ForEachPixel(picture, area, [&](Vector2 point) {
        if (!isCovered(point))
            shades.push_back(Luminance(PixelAt(picture, point)));
    });
    if (shades.empty())
        return {};
    std::ranges::nth_element(shades, shades.begin() + static_cast<std::ptrdiff_t>(shades.size() / 2));
    return {shades[shades.size() / 2], shades.size()};
}

/// The lightest pixel of an area.
inline double LightestIn(const platform::Image& picture, Rect area) {
    double lightest = 0;
    ForEachPixel(picture, area,
                 [&](Vector2 point) { lightest = std::max(lightest, Luminance(PixelAt(picture, point))); });
    return lightest;
}

} // namespace shades
