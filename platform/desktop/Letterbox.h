#pragma once

#include <algorithm>

namespace platform {

/// Where a picture goes in a window: as large as fits, in the middle. In pixels from the top-left corner.
struct Letterbox {
    Letterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight)
        : width(std::max(1, std::min(windowWidth, windowHeight * pictureWidth / pictureHeight))),
          height(std::max(1, std::min(windowHeight, windowWidth * pictureHeight / pictureWidth))),
          x((windowWidth - width) / 2),
          y((windowHeight - height) / 2) {}

    int width, height, x, y;
};

} // namespace platform
