/*
 * Defines the trophy grades and picks the one that a freed count has reached.
 */
#include "game/catalogue/TrophyType.h"

#include "framework/qv/QVColor.h"

constinit const TrophyType TrophyType::Pedestal{"Pedestal", QVColor::GetColorFromHex(0x777166), 0, -1};
constinit const TrophyType TrophyType::Bronze{"Bronze", QVColor::GetColorFromHex(0xCC8822), 1, 1};
constinit const TrophyType TrophyType::Silver{"Silver", QVColor::GetColorFromHex(0xDDDDDD), 2, 5};
constinit const TrophyType TrophyType::Gold{"Gold", QVColor::GetColorFromHex(0xFFDD55), 3, 10};
constinit const TrophyType TrophyType::Diamond{"Diamond", QVColor::GetColorFromHex(0x55CCFF), 4, 15};

const TrophyType* TrophyType::GetTrophyTypeForFreedCount(int freedCount) {
    const TrophyType* earned = &Pedestal;
    for (const TrophyType* trophy : allTrophies) {
        // The last match wins, so allTrophies must run from the lowest threshold to the highest.
        // With thresholds 10 apart, a count of 25 passes 0, 10 and 20 and gives Silver.
        if (freedCount >= trophy->animalCount)
            earned = trophy;
    }
    return earned;
}
