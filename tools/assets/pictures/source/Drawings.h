#pragma once

#include "tools/assets/pictures/Library.h"
#include "tools/assets/pictures/source/Scope.h"

namespace assets {

/// Adds what a `sprite` or `image` block draws.
void ReadSprite(const Block& block, const Scope& scope, Library& library);

/// Adds a `font` block's typeface, and its glyph sheet as the sprite "Fonts/NAME".
void ReadFont(const Block& block, const Scope& scope, Library& library);

} // namespace assets
