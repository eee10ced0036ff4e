#pragma once

#include "framework/qv/QVColor.h"

/// One of four rarities, told apart by address.
struct AnimalRarity {
    const char* name;
    /// An animal's weight in its region's pool.
    float weight;
    Color lightColor;
    /// The share of a trip's price that freeing an animal pays.
    float freedomMultiplier;
    /// How many trips a quest reckons with for one animal.
    float numRescuesToGetOne;

    static const AnimalRarity Common, Rare, Mythical, Timeless;
};

inline constexpr AnimalRarity AnimalRarity::Common{"Common", 1100, QVColor::GetColorFromHex(0xA3FEA0), 0.15f, 2};
inline constexpr AnimalRarity AnimalRarity::Rare{"Rare", 250, QVColor::GetColorFromHex(0xA0D3FF), 0.2f, 3};
inline constexpr AnimalRarity AnimalRarity::Mythical{"Mythical", 75, QVColor::GetColorFromHex(0xFFBEF8), 0.25f, 5};
inline constexpr AnimalRarity AnimalRarity::Timeless{"Timeless", 250, QVColor::GetColorFromHex(0xFFF280), 0.25f, 5};
