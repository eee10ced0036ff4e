#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

RegionData Region() {
    return {
        .slug = "Outback",
        .title = "Outback",
        .song = {"Music_Outback", 0.6f},
        .aircraft = {"ultralight", "OutHopper", AircraftType::Ultralight},
        .aircraftCost = 1000,
        .aircraftGlimCost = 60,
        .baseExploreCost = 150,
        .exploreCostIncrement = 20,
        .maxExploreCost = 4000,
        .newspaperTitle = "Outback Observer",
        .newspaperPath = "outback",
        .newspaperAuthor = "Sydney Bruce",
        .newspaperAuthPronoun = "she",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0xC28F52),
            .buttonColor = QVColor::GetColorFromHex(0xF69826),
            .lightTextColor = QVColor::GetColorFromHex(0xF5F0E6),
            .whiteTextColor = QVColor::GetColorFromHex(0xFDFCFA),
            .collidables = {
                {.spritePath = "Region/Outback/colls/bush",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Outback/colls/rock",
                 .rect = {-8, 0, 16, 10}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Outback/colls/mud",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Outback/colls/tree",
                 .rect = {-5, 0, 10, 3}, .offset = {0, 4}},
            },
        },
    };
}

std::vector<AnimalData> Animals() {
    return {
        {
            .slug = "kangaroo",
            .title = "Kangaroo",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(18min),
            .buildTicks = ToTicks(5min),
            .tokenPattern = TokenPattern("x___|_x__|__x_|___x"),
            .hopperConfig = {.baseSpeed = 30, .jumpHeight = 5, .jumpDistance = 15, .waitMaxTime = 5, .distMax = 70},
        },
        {
            .slug = "platypus",
            .title = "Platypus",
            .titlePlural = "Platypus",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(9min),
            .buildTicks = ToTicks(6min),
            .tokenPattern = TokenPattern("xx_|_xx"),
        },
        {
            .slug = "crocodile",
            .title = "Crocodile",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(5min),
            .buildTicks = ToTicks(7min),
            .tokenPattern = TokenPattern("xxxx"),
            .hopperConfig = {.jumpHeight = 1},
        },
        {
            .slug = "koala",
            .title = "Koala",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 25min),
            .buildTicks = ToTicks(9min),
            .tokenPattern = TokenPattern("xx|_x"),
        },
        {
            .slug = "cockatoo",
            .title = "Cockatoo",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 45min),
            .buildTicks = ToTicks(11min),
            .tokenPattern = TokenPattern("x_|_x|_x"),
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 12, .jumpDistance = 30, .waitMaxTime = 5, .distMax = 70},
        },
        {
            .slug = "tiddalik",
            .title = "Tiddalik",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(3h + 30min),
            .buildTicks = ToTicks(30min),
            .tokenPattern = TokenPattern("_x_|x_x"),
            .hopperConfig = {.baseSpeed = 40, .jumpHeight = 6, .jumpDistance = 10, .waitMaxTime = 3, .distMax = 70},
        },
        {
            .slug = "echidna",
            .title = "Echidna",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(4h),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("__x|xx_"),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateOutback() {
    return {.region = Region(), .commonCoinsPerMinute = 4, .animals = Animals()};
}
