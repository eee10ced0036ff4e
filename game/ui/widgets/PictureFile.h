#pragma once

#include <cstddef>
#include <string>

class FSprite;

/// The game's shots are of its screen, a few megabytes at most, and a picture file is read no further.
constexpr std::size_t MAX_PICTURE_FILE_BYTES = 32 << 20;

/// A sprite of a PNG file, which replaces any picture loaded under that element name. Null when it cannot be read.
FSprite* LoadPictureFile(const std::string& elementName, const std::string& filePath);
