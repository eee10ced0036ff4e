#include "game/catalogue/regions/AnimalRegions.h"
#include "game/core/Config.h"

// clang-format off
namespace {

RegionData Region() {
    return {
        .slug = "Moon",
        .title = "Moon",
        .isSpaceRegion = true,
        .song = {"Music_Moon", 0.5f},
        .aircraft = {"moonrocket", "Moon Rocket", AircraftType::MoonRocket},
        .aircraftCost = 0,
        .aircraftGlimCost = 0,
        .baseExploreCost = 10 * Config::COINS_PER_SPACECOIN,
        .exploreCostIncrement = 1 * Config::COINS_PER_SPACECOIN,
        .maxExploreCost = 200 * Config::COINS_PER_SPACECOIN,
        .numRegionsForTimeRewind = 11,
        .newspaperTitle = "Moon Messages",
        .newspaperPath = "moon",
        .newspaperAuthor = "Rock Mooney",
        .newspaperAuthPronoun = "he",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x64605E),
            .buttonColor = QVColor::GetColorFromHex(0x8A817B),
            .lightTextColor = QVColor::GetColorFromHex(0xE7E6E5),
            .whiteTextColor = QVColor::GetColorFromHex(0xF0EFEF),
            .collidables = {
                {.spritePath = "Region/Moon/colls/large_crater",
                 .rect = {-13, -8, 26, 16}, .offset = {0, 1}, .anchor = {0.5f, 0.5f}, .shouldBeAtBack = true},
                {.spritePath = "Region/Moon/colls/small_crater",
                 .rect = {-10, -5, 20, 10}, .offset = {0, 1}, .anchor = {0.5f, 0.5f}, .shouldBeAtBack = true},
                {.spritePath = "Region/Moon/colls/large_rock",
                 .rect = {-8, -1, 16, 6}, .offset = {0, 1}, .anchor = {0.5f, 0}},
                {.spritePath = "Region/Moon/colls/small_rock",
                 .rect = {-5, -1, 10, 5}, .offset = {0, 1}, .anchor = {0.5f, 0}},
            },
        },
    };
}

std::vector<AnimalData> Animals() {
    return {
        {
            .slug = "moonkey",
            .title = "Moonkey",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(16min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("x__|x_x|__x"),
            .hopperConfig = {.baseSpeed = 10, .jumpHeight = 6, .jumpDistance = 10, .distMax = 45},
        },
        {
            .slug = "lunar_tick",
            .title = "Lunar Tick",
            .titleShort = "Tick",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(8min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("_x_|___|_x_|x_x"),
            .hopperConfig = {.baseSpeed = 7},
        },
        {
            .slug = "fuzzlet",
            .title = "Fuzzlet",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(35min),
            .buildTicks = ToTicks(30min),
            .tokenPattern = TokenPattern("_x_|xxx"),
            .variationSuffixes = {"", "_1", "_2"},
            .sleepVariationSuffixes = {"", "_1", "_2"},
            .hopperConfig = {.baseSpeed = 7},
        },
        {
            .slug = "moonicorn",
            .title = "Moonicorn",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 50min),
            .buildTicks = ToTicks(12h),
            .tokenPattern = TokenPattern("x_|xx"),
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 8, .jumpDistance = 20, .waitMaxTime = 5, .distMax = 70},
        },
        {
            .slug = "luna_moth",
            .title = "Luna Moth",
            .titleShort = "Moth",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 15min),
            .buildTicks = ToTicks(8h),
            .tokenPattern = TokenPattern("x_x|___|_x_"),
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 12, .jumpDistance = 30, .waitMaxTime = 5, .distMax = 70},
        },
        {
            .slug = "jade_rabbit",
            .title = "Jade Rabbit",
            .titleShort = "Jade",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(6h),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("x_|__|_x"),
            .hopperConfig = {.baseSpeed = 7, .jumpHeight = 4, .jumpDistance = 4, .waitMinTime = 0, .waitMaxTime = 1},
        },
        {
            .slug = "babmoon",
            .title = "Babmoon",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(7h),
            .buildTicks = ToTicks(10h),
            .tokenPattern = TokenPattern("_x_|__x|x__"),
            .hopperConfig = {.baseSpeed = 12, .jumpHeight = 7, .jumpDistance = 14, .distMax = 55},
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateMoon() {
    return {.region = Region(), .commonCoinsPerMinute = 9, .animals = Animals()};
}
