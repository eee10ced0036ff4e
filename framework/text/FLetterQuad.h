#pragma once

#include "framework/math/Quad.h"

#include <vector>

/// One glyph of a font. Sizes are points.
struct FCharInfo {
    char32_t charID = 0;
    float width = 0;
    float height = 0;
    Rect uvRect;
    Quad uvs;
    /// From the pen to the image: x to the right, y down from the top of the line.
    float offsetX = 0;
    float offsetY = 0;
    float xadvance = 0;
};

/// One character of a laid-out text.
struct FLetterQuad {
    /// Puts the corners at those of `rect`, moved by an offset.
    void CalculateVectors(float offsetX, float offsetY) {
        corners = QuadOf(rect);
        for (Vector2& corner : corners)
            corner += {offsetX, offsetY};
    }

    const FCharInfo* charInfo = nullptr;
    /// Measured from the top-left corner of the text.
    Rect rect;
    /// In the label's space.
    Quad corners;
};

/// One line of a laid-out text, with a quad for every character, drawn or not.
struct FLetterQuadLine {
    Rect bounds;
    std::vector<FLetterQuad> quads;
};
