#pragma once

#include "tools/assets/pictures/Library.h"

namespace assets {

/// The bytes of files, by their paths in an output folder.
using OutputFiles = std::map<std::string, std::string>;

/// Everything that the game loads: atlases, single images, font descriptions and the hat anchors.
OutputFiles CompilePictures(const Library& library);

} // namespace assets
