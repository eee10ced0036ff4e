#pragma once

#include "framework/math/Vector2.h"
#include "game/catalogue/AnimalRarity.h"
#include "game/catalogue/HopperConfig.h"
#include "game/catalogue/TokenPattern.h"
#include "game/core/SayingPool.h"

#include <cstdint>
#include <string>
#include <vector>

struct FAtlasElement;
class RegionData;

/// One kind of animal. The region tables give the first group of fields and the catalogue derives the second.
class AnimalData {
public:
    std::string slug;
    std::string title;
    std::string titlePlural = title + "s";
    std::string titleShort = title;
    std::string titleArticle = "a";
    /// The title needs more room than the usual layouts give it.
    bool hasLongTitle = false;
    const AnimalRarity* rarity = &AnimalRarity::Common;
    /// How long a pen at level 1 stays awake.
    std::int64_t baseAwakeTicks = 0;
    std::int64_t buildTicks = 0;
    TokenPattern tokenPattern;
    /// Endings of the small figure's element name, for the few animals that are animated or come in several looks.
    std::vector<std::string> frameSuffixes;
    std::vector<std::string> variationSuffixes;
    std::vector<std::string> sleepVariationSuffixes;
    HopperConfig hopperConfig;
    SayingPool sayings;
    SayingPool visitorSayings;

    RegionData* region = nullptr;
    /// The place in `AnimalPedia::allAnimals`.
    int allIndex = 0;
    /// What a pen earns at level 1.
    double coinsPerMinute = 0;
    /// How much longer a pen stays awake with each level.
    std::int64_t awakeIncrementTicks = 0;
    /// From the bottom centre of the small figure to the centre of a hat.
    Vector2 smallHatPos;
    Vector2 smallHatSleepPos;

    // The figures are looked up when asked for, so the rules run without an atlas.
    FAtlasElement* smallElement() const;
    FAtlasElement* smallSleepElement() const;
    FAtlasElement* bigElement() const;
    FAtlasElement* bigSleepElement() const;
    /// These three are empty for most animals.
    std::vector<FAtlasElement*> animationFrames() const;
    std::vector<FAtlasElement*> smallElementVariations() const;
    std::vector<FAtlasElement*> smallSleepVariations() const;

    /// True while no pen of the park holds this kind. The three titles below are then all question marks.
    bool IsMystery() const;
    std::string GetAnimalTitle() const;
    std::string GetAnimalTitlePlural() const;
    std::string GetAnimalTitleShort() const;

    int GetFreedCount() const;
    /// Counts one more as freed. The caller pays the `GetFreedomCoins`.
    void Free() const;
    /// A share of the region's next trip price, rounded up to a round sum of coins.
    int GetFreedomCoins() const;
};
