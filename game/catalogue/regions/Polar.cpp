#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

RegionData Region() {
    return {
        .slug = "Polar",
        .title = "Polar",
        .song = {"Music_Polar", 0.4f},
        .aircraft = {"dualrotor", "Ice King", AircraftType::DualRotor},
        .aircraftCost = 100'000,
        .aircraftGlimCost = 150,
        .baseExploreCost = 750,
        .exploreCostIncrement = 80,
        .maxExploreCost = 15'000,
        .newspaperTitle = "The Polar Post",
        .newspaperPath = "polar",
        .newspaperAuthor = "Porter Burr",
        .newspaperAuthPronoun = "he",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x8FC6CB),
            .buttonColor = QVColor::GetColorFromHex(0xB4E0E4),
            .lightTextColor = QVColor::GetColorFromHex(0xE0F8FA),
            .whiteTextColor = QVColor::GetColorFromHex(0xF0FDFE),
            .collidables = {
                {.spritePath = "Region/Polar/colls/plateau",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Polar/colls/rock",
                 .rect = {-5, 0, 10, 10}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Polar/colls/hole",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Polar/colls/snowpilesmall",
                 .rect = {-7, 0, 14, 4}, .offset = {0, 4}},
            },
        },
    };
}

std::vector<AnimalData> Animals() {
    return {
        {
            .slug = "penguin",
            .title = "Penguin",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(33min),
            .buildTicks = ToTicks(25min),
            .tokenPattern = TokenPattern("_x_|_x_|x_x"),
            .hopperConfig = {.baseSpeed = 5, .jumpHeight = 1, .jumpDistance = 1},
        },
        {
            .slug = "seal",
            .title = "Seal",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(11min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("x___|_x_x|__x_"),
        },
        {
            .slug = "muskox",
            .title = "Muskox",
            .titlePlural = "Muskoxen",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(24min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("xx_|x_x"),
        },
        {
            .slug = "polarbear",
            .title = "Polar Bear",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 40min),
            .buildTicks = ToTicks(4h),
            .tokenPattern = TokenPattern("x_x|__x"),
        },
        {
            .slug = "walrus",
            .title = "Walrus",
            .titlePlural = "Walruses",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 20min),
            .buildTicks = ToTicks(3h),
            .tokenPattern = TokenPattern("x__|_xx"),
        },
        {
            .slug = "yeti",
            .title = "Yeti",
            .titlePlural = "Yeti",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(5h),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("x|_|x"),
        },
        {
            .slug = "snowyowl",
            .title = "Snowy Owl",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(6h),
            .buildTicks = ToTicks(3h + 30min),
            .tokenPattern = TokenPattern("xx|_x"),
            .variationSuffixes = {"", "_1", "_2", "_3"},
            .sleepVariationSuffixes = {"", "_1", "_2", "_3"},
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 12, .jumpDistance = 30, .waitMaxTime = 12, .distMax = 70},
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreatePolar() {
    return {.region = Region(), .commonCoinsPerMinute = 7, .animals = Animals()};
}
