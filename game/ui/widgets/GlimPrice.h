#pragma once

#include "game/core/style/KJFonts.h"

/// A price in premium currency as a button shows it: the number, a multiplication sign and the coin.
inline std::string GlimPrice(int glim) {
    return std::to_string(glim) + KJFonts::MULTIPLY_X_CHAR + KJFonts::GLIM_CHAR;
}
