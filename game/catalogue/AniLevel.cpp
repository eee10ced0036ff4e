/*
 * Defines the animal levels as shared constants and finds the one that a number of pens has
 * reached.
 */
#include "game/catalogue/AniLevel.h"

#include "framework/qv/QVColor.h"

// Constant initialisation makes the levels usable from static initialisers in other files. The
// first value counts from 0, one below the number shown.
constinit const AniLevel AniLevel::Level1{0, "Level 1", "1", "LEVEL 1", QVColor::GetColorFromHex(0xF73E01)};
constinit const AniLevel AniLevel::Level2{1, "Level 2", "2", "LEVEL 2", QVColor::GetColorFromHex(0xFFBE00)};
constinit const AniLevel AniLevel::Level3{2, "Level 3", "3", "LEVEL 3", QVColor::GetColorFromHex(0x7DF901)};
constinit const AniLevel AniLevel::Level4{3, "Level 4", "4", "LEVEL 4", QVColor::GetColorFromHex(0x02F9F4)};
constinit const AniLevel AniLevel::Level5{4, "Level 5", "5", "LEVEL 5", QVColor::GetColorFromHex(0xCC66FF)};
constinit const AniLevel AniLevel::Level6{5, "Level MAX", "MAX", "MAX LEVEL", QVColor::GetColorFromHex(0xFF55D1)};

// The last level whose goal is met wins, so `allLevels` must rise by goal. With goals of, say, 0,
// 5 and 10, a count of 7 gives the second. A count below every goal gives `Level1`, so the result
// is never null.
const AniLevel* AniLevel::GetLevelForPenCount(int penCount) {
    const AniLevel* reached = &Level1;
    for (const AniLevel* level : allLevels) {
        if (penCount >= level->goalCount)
            reached = level;
    }
    return reached;
}
