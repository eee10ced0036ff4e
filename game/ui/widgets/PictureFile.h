#pragma once

#include <string>

class FSprite;

/// A sprite of a PNG file, which replaces any picture loaded under that element name. Null when it cannot be read.
FSprite* LoadPictureFile(const std::string& elementName, const std::string& filePath);
