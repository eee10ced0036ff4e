#pragma once

#include "framework/math/Color.h"
#include "game/core/Config.h"

#include <array>

/// The grade of an animal's trophy, earned by freeing animals of its kind.
struct TrophyType {
    const char* title;
    Color color;
    int index;
    /// The length of the party that celebrates the grade; -1 for none.
    int groovaMinutes;
    /// The freed count from which the grade holds.
    int animalCount = index * Config::FREED_ANIMALS_PER_TROPHY;

    static const TrophyType Pedestal, Bronze, Silver, Gold, Diamond;
    static constexpr std::array allTrophies{&Pedestal, &Bronze, &Silver, &Gold, &Diamond};

    static const TrophyType* GetTrophyTypeForFreedCount(int freedCount);
};
