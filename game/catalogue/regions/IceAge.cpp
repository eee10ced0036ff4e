#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

RegionData Region() {
    return {
        .slug = "IceAge",
        .title = "Ice Age",
        .song = {"Music_IceAge", 0.6f},
        .aircraft = {"timeboni", "Timeboni", AircraftType::Timeboni},
        .aircraftCost = 450'000,
        .aircraftGlimCost = 240,
        .baseExploreCost = 1500,
        .exploreCostIncrement = 200,
        .maxExploreCost = 40'000,
        .newspaperTitle = "The Ice Inquirer",
        .newspaperPath = "iceage",
        .newspaperAuthor = "Floyd Froid",
        .newspaperAuthPronoun = "he",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x92A39A),
            .buttonColor = QVColor::GetColorFromHex(0xBBDCD0),
            .lightTextColor = QVColor::GetColorFromHex(0xFBFEFC),
            .whiteTextColor = QVColor::GetColorFromHex(0xFFFFFF),
            .collidables = {
                {.spritePath = "Region/IceAge/colls/plateau",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/IceAge/colls/hole",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/IceAge/colls/tree",
                 .rect = {-4, 0, 8, 4}, .offset = {0, 4}},
            },
        },
    };
}

std::vector<AnimalData> Animals() {
    return {
        {
            .slug = "woolyrhino",
            .title = "Wooly Rhino",
            .titleShort = "Rhino",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(16min),
            .buildTicks = ToTicks(20min),
            .tokenPattern = TokenPattern("__x_|x__x|_x__"),
        },
        {
            .slug = "giantsloth",
            .title = "Giant Sloth",
            .titleShort = "Sloth",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(8min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("x__|__x|x_x"),
            .hopperConfig = {.baseSpeed = 5, .jumpHeight = 1, .jumpDistance = 1},
        },
        {
            .slug = "direwolf",
            .title = "Dire Wolf",
            .titlePlural = "Dire Wolves",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(35min),
            .buildTicks = ToTicks(30min),
            .tokenPattern = TokenPattern("_x__|x__x|_x__"),
        },
        {
            .slug = "sabertooth",
            .title = "Saber Tooth",
            .titleShort = "Saber",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 50min),
            .buildTicks = ToTicks(12h),
            .tokenPattern = TokenPattern("x__|__x|_x_"),
        },
        {
            .slug = "mammoth",
            .title = "Mammoth",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 15min),
            .buildTicks = ToTicks(9h),
            .tokenPattern = TokenPattern("_x_|x__|__x"),
        },
        {
            .slug = "akhlut",
            .title = "Akhlut",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(6h),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("__x|x__|__x"),
        },
        {
            .slug = "camel",
            .title = "Yukon Camel",
            .titleShort = "Camel",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(7h),
            .buildTicks = ToTicks(10h + 30min),
            .tokenPattern = TokenPattern("__x_|x___|___x"),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateIceAge() {
    return {.region = Region(), .commonCoinsPerMinute = 10, .animals = Animals()};
}
