#include "game/catalogue/regions/AnimalRegions.h"
#include "game/core/Config.h"

// clang-format off
namespace {

RegionData Region() {
    return {
        .slug = "Mars",
        .title = "Mars",
        .isSpaceRegion = true,
        .song = {"Music_Mars", 0.4f},
        .aircraft = {"marsrocket", "Mars Launcher", AircraftType::MarsRocket},
        .aircraftCost = 1000 * Config::COINS_PER_SPACECOIN,
        .aircraftGlimCost = 300,
        .baseExploreCost = 15 * Config::COINS_PER_SPACECOIN,
        .exploreCostIncrement = 2 * Config::COINS_PER_SPACECOIN,
        .maxExploreCost = 400 * Config::COINS_PER_SPACECOIN,
        .numRegionsForTimeRewind = 12,
        .newspaperTitle = "Mars Missions",
        .newspaperPath = "mars",
        .newspaperAuthor = "Marina Spirit",
        .newspaperAuthPronoun = "she",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x9E6659),
            .buttonColor = QVColor::GetColorFromHex(0xED9F64),
            .lightTextColor = QVColor::GetColorFromHex(0xFEFDFC),
            .whiteTextColor = QVColor::GetColorFromHex(0xFEFEFE),
            .collidables = {
                {.spritePath = "Region/Mars/colls/impact",
                 .rect = {-8, -4, 16, 8}, .offset = {0, 1}, .anchor = {0.5f, 0.5f}, .shouldBeAtBack = true},
                {.spritePath = "Region/Mars/colls/plateau",
                 .rect = {-10, -5, 20, 10}, .offset = {0, 1}, .anchor = {0.5f, 0.5f}},
                {.spritePath = "Region/Mars/colls/ridges",
                 .rect = {-8, -1, 16, 6}, .offset = {0, 1}, .anchor = {0.5f, 0}, .shouldBeAtBack = true},
                {.spritePath = "Region/Mars/colls/vaporator",
                 .rect = {-5, -1, 10, 5}, .offset = {0, 1}, .anchor = {0.5f, 0}},
            },
        },
    };
}

std::vector<AnimalData> Animals() {
    return {
        {
            .slug = "rock",
            .title = "Rock",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(9min),
            .buildTicks = ToTicks(5min),
            .tokenPattern = TokenPattern("xx|xx"),
            .variationSuffixes = {"", "_1", "_2"},
            .sleepVariationSuffixes = {"", "_1", "_2"},
            .hopperConfig = {.baseSpeed = 11},
        },
        {
            .slug = "marsmot",
            .title = "Marsmot",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(21min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("_x|_x|xx"),
        },
        {
            .slug = "marsmoset",
            .title = "Marsmoset",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(28min),
            .buildTicks = ToTicks(30min),
            .tokenPattern = TokenPattern("x_x|__x|_x_"),
        },
        {
            .slug = "rover",
            .title = "Rover",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 25min),
            .buildTicks = ToTicks(9h),
            .tokenPattern = TokenPattern("_x_|x_x"),
            .hopperConfig = {.jumpHeight = 0.1f},
        },
        {
            .slug = "martian",
            .title = "Martian",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 45min),
            .buildTicks = ToTicks(12h),
            .tokenPattern = TokenPattern("x_x|_x_"),
        },
        {
            .slug = "marsmallow",
            .title = "Marsmallow",
            .titleShort = "Mallow",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(5h),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("x|_|x"),
            .frameSuffixes = {"", "_1", "_2", "_3"},
        },
        {
            .slug = "marsten",
            .title = "Marsten",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(6h),
            .buildTicks = ToTicks(10h + 30min),
            .tokenPattern = TokenPattern("x_x_|___x"),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateMars() {
    return {.region = Region(), .commonCoinsPerMinute = 10, .animals = Animals()};
}
