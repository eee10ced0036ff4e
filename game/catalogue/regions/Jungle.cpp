#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

RegionData Region() {
    return {
        .slug = "Jungle",
        .title = "Jungle",
        .song = {"Music_Jungle", 0.5f},
        .aircraft = {"blimp", "Jungle Blimp", AircraftType::Blimp},
        .aircraftCost = 200'000,
        .aircraftGlimCost = 180,
        .baseExploreCost = 1000,
        .exploreCostIncrement = 100,
        .maxExploreCost = 20'000,
        .newspaperTitle = "Jungle Journal",
        .newspaperPath = "jungle",
        .newspaperAuthor = "Jasmine Ungle",
        .newspaperAuthPronoun = "she",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x225814),
            .buttonColor = QVColor::GetColorFromHex(0x55E330),
            .lightTextColor = QVColor::GetColorFromHex(0xE0F8D5),
            .whiteTextColor = QVColor::GetColorFromHex(0xEEFAE8),
            .collidables = {
                {.spritePath = "Region/Jungle/colls/temple",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Jungle/colls/rock",
                 .rect = {-6, 0, 12, 6}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Jungle/colls/fern",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Jungle/colls/tree",
                 .rect = {-3, 0, 7, 4}, .offset = {0, 4}},
            },
        },
    };
}

std::vector<AnimalData> Animals() {
    return {
        {
            .slug = "monkey",
            .title = "Monkey",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(14min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("x_x_|_x_x"),
        },
        {
            .slug = "toucan",
            .title = "Toucan",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(8min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("_x|x_|_x|_x"),
        },
        {
            .slug = "gorilla",
            .title = "Gorilla",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(22min),
            .buildTicks = ToTicks(30min),
            .tokenPattern = TokenPattern("x_x|x_x"),
        },
        {
            .slug = "panda",
            .title = "Panda",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 15min),
            .buildTicks = ToTicks(5h),
            .tokenPattern = TokenPattern("__x|x__|__x"),
        },
        {
            .slug = "tiger",
            .title = "Tiger",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 45min),
            .buildTicks = ToTicks(6h),
            .tokenPattern = TokenPattern("x_xx"),
        },
        {
            .slug = "phoenix",
            .title = "Phoenix",
            .titlePlural = "Phoenix",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(5h + 30min),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("x__|___|__x"),
            .frameSuffixes = {"", "1", "2"},
            .hopperConfig = {.baseSpeed = 20, .jumpHeight = 9, .jumpDistance = 20, .waitMaxTime = 5, .distMax = 70},
        },
        {
            .slug = "lemur",
            .title = "Lemur",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(6h + 30min),
            .buildTicks = ToTicks(5h + 30min),
            .tokenPattern = TokenPattern("x_|_x|x_"),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateJungle() {
    return {.region = Region(),
            .commonCoinsPerMinute = 8,
            .commonAwakeIncrementTicks = ToTicks(15min),
            .animals = Animals()};
}
