#pragma once

#include "tools/assets/pictures/Pixels.h"
#include "tools/assets/pictures/source/Statement.h"

namespace assets {

class Library;

/// Runs one operation of a sprite, such as `overlay _hair 2 0`, on its picture so far.
Image Apply(Statement operation, Image image, const Library& library);

} // namespace assets
