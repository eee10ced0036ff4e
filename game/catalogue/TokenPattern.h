#pragma once

#include "game/catalogue/ColRow.h"

#include <string>
#include <string_view>
#include <vector>

/// The shape of an animal's tiles on the rescue board.
struct TokenPattern {
    /// Rows from top to bottom, separated by '|'; an 'x' is a tile: "__x|_x_|x__" rises to the right.
    explicit TokenPattern(std::string_view patternString = "");

    /// Top row first, left to right.
    std::vector<ColRow> colRows;
    int count = 0;
    std::string stringPattern;
};
