#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

RegionData Region() {
    return {
        .slug = "Northern",
        .title = "Northern",
        .song = {"Music_Northern", 0.6f},
        .aircraft = {"largechopper", "North Chopper", AircraftType::LargeHeli},
        .aircraftCost = 25'000,
        .aircraftGlimCost = 120,
        .baseExploreCost = 500,
        .exploreCostIncrement = 60,
        .maxExploreCost = 10'000,
        .newspaperTitle = "Northern News",
        .newspaperPath = "northern",
        .newspaperAuthor = "Nevis North",
        .newspaperAuthPronoun = "he",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x59852D),
            .buttonColor = QVColor::GetColorFromHex(0x5DEC0B),
            .lightTextColor = QVColor::GetColorFromHex(0xE0F8D5),
            .whiteTextColor = QVColor::GetColorFromHex(0xEEFAE8),
            .collidables = {
                {.spritePath = "Region/Northern/colls/logs",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Northern/colls/rock",
                 .rect = {-5, 0, 10, 10}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Northern/colls/pond",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Northern/colls/tree",
                 .rect = {-4, 0, 8, 4}, .offset = {0, 4}},
            },
        },
    };
}

std::vector<AnimalData> Animals() {
    return {
        {
            .slug = "bear",
            .title = "Bear",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(9min),
            .buildTicks = ToTicks(5min),
            .tokenPattern = TokenPattern("xx|_x|_x"),
        },
        {
            .slug = "skunk",
            .title = "Skunk",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(17min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("_xx|xx_"),
        },
        {
            .slug = "beaver",
            .title = "Beaver",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(40min),
            .buildTicks = ToTicks(20min),
            .tokenPattern = TokenPattern("__x|xx_|__x"),
        },
        {
            .slug = "moose",
            .title = "Moose",
            .titlePlural = "Moose",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 20min),
            .buildTicks = ToTicks(2h),
            .tokenPattern = TokenPattern("x_x|_x_"),
        },
        {
            .slug = "fox",
            .title = "Fox",
            .titlePlural = "Foxes",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 50min),
            .buildTicks = ToTicks(3h),
            .tokenPattern = TokenPattern("xx_|__x"),
        },
        {
            .slug = "sasquatch",
            .title = "Sasquatch",
            .titlePlural = "Sasquatches",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(4h + 30min),
            .buildTicks = ToTicks(12h),
            .tokenPattern = TokenPattern("x|x"),
        },
        {
            .slug = "otter",
            .title = "Otter",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(5h + 30min),
            .buildTicks = ToTicks(2h + 30min),
            .tokenPattern = TokenPattern("x_|xx"),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateNorthern() {
    return {.region = Region(), .commonCoinsPerMinute = 6, .animals = Animals()};
}
