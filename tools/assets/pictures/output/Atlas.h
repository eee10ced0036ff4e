#pragma once

#include "tools/assets/pictures/Library.h"

namespace assets {

/// A texture and the JSON table of its frames.
struct Atlas {
    Image texture;
    std::string frameTable;
};

/// Packs the published sprites of one atlas. Each frame's edge is repeated one pixel outwards, so that a quad at a
/// half-pixel position never samples a neighbour.
Atlas PackAtlas(const Library& library, const std::string& atlasName);

} // namespace assets
