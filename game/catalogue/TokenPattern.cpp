/*
 * Reads a pattern text into grid cells in one pass, counting rows down from the number of
 * separators.
 */
#include "game/catalogue/TokenPattern.h"

#include <algorithm>

TokenPattern::TokenPattern(std::string_view patternString) : stringPattern(patternString) {
    ColRow cell{0, static_cast<int>(std::ranges::count(patternString, '|'))};
    for (const char character : patternString) {
        if (character == 'x')
            colRows.push_back(cell);
        // "__x|_x_|x__" has two bars, so it starts in row 2 and yields (2,2), (1,1) and (0,0).
        cell = character == '|' ? ColRow{0, cell.row - 1} : ColRow{cell.col + 1, cell.row};
    }
    count = static_cast<int>(colRows.size());
}
