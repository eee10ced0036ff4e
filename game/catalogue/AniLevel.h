#pragma once

#include "framework/math/Color.h"

#include <array>

/// The level that a pen reaches by the number of its animals.
struct AniLevel {
    int index;
    const char* title;
    const char* shortTitle;
    const char* fullTitle;
    Color color;
    /// The pen count from which the level holds.
    int goalCount = index * 5;

    static const AniLevel Level1, Level2, Level3, Level4, Level5, Level6;
    static constexpr std::array allLevels{&Level1, &Level2, &Level3, &Level4, &Level5, &Level6};

    static const AniLevel* GetLevelForPenCount(int penCount);
};
