#pragma once

#include "framework/math/Color.h"
#include "game/catalogue/CollidableData.h"
#include "game/core/style/SimpleButtonColor.h"

#include <string>
#include <vector>

/// The look of a region's pens and rescue trips.
struct RegionTheme {
    Color bgColor;
    Color buttonColor;
    Color lightTextColor;
    Color whiteTextColor;
    /// Saved pen layouts name these by index, so new ones go at the end.
    std::vector<CollidableData> collidables;

    SimpleButtonColor simpleButtonColor = SimpleButtonColor::Blue;
    /// Element names of the ground tile and of the six pieces of path.
    std::string empty, pathTB, pathLR, pathTL, pathTR, pathBL, pathBR;

    /// Names the button skin and the tiles after the region.
    void NameElements(const std::string& regionSlug);
};
