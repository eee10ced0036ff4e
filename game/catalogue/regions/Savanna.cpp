#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

RegionData Region() {
    return {
        .slug = "Savanna",
        .title = "Savanna",
        .song = {"Music_Savanna", 0.4f},
        .aircraft = {"smallchopper", "Africopter", AircraftType::SmallHeli},
        .aircraftCost = 10'000,
        .aircraftGlimCost = 90,
        .baseExploreCost = 250,
        .exploreCostIncrement = 35,
        .maxExploreCost = 7000,
        .newspaperTitle = "The Savanna Sun",
        .newspaperPath = "savanna",
        .newspaperAuthor = "Toren Lyons",
        .newspaperAuthPronoun = "he",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0xA3884F),
            .buttonColor = QVColor::GetColorFromHex(0xF4EB3C),
            .lightTextColor = QVColor::GetColorFromHex(0xF5F0E6),
            .whiteTextColor = QVColor::GetColorFromHex(0xFDFCFA),
            .collidables = {
                {.spritePath = "Region/Savanna/colls/bush",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Savanna/colls/rocks",
                 .rect = {-5, 0, 10, 10}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Savanna/colls/pond",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Savanna/colls/tree",
                 .rect = {-4, 0, 8, 4}, .offset = {0, 4}},
            },
        },
    };
}

std::vector<AnimalData> Animals() {
    return {
        {
            .slug = "zebra",
            .title = "Zebra",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(25min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("_x_|x_x|_x_"),
        },
        {
            .slug = "hippo",
            .title = "Hippo",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(8min),
            .buildTicks = ToTicks(5min),
            .tokenPattern = TokenPattern("x_x|___|x_x"),
        },
        {
            .slug = "giraffe",
            .title = "Giraffe",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(12min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("x|x|x|x"),
        },
        {
            .slug = "lion",
            .title = "Lion",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 20min),
            .buildTicks = ToTicks(45min),
            .tokenPattern = TokenPattern("xxx"),
        },
        {
            .slug = "elephant",
            .title = "Elephant",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 55min),
            .buildTicks = ToTicks(1h),
            .tokenPattern = TokenPattern("xx|x_"),
        },
        {
            .slug = "griffin",
            .title = "Gryphon",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(4h),
            .buildTicks = ToTicks(2h),
            .tokenPattern = TokenPattern("x_x|_x_"),
            .hopperConfig = {.baseSpeed = 20, .jumpHeight = 9, .jumpDistance = 20, .waitMaxTime = 5, .distMax = 70},
        },
        {
            .slug = "rhino",
            .title = "Rhinoceros",
            .titlePlural = "Rhinos",
            .titleShort = "Rhino",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(5h),
            .buildTicks = ToTicks(30min),
            .tokenPattern = TokenPattern("_x|x_|_x"),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateSavanna() {
    return {.region = Region(), .commonCoinsPerMinute = 5, .animals = Animals()};
}
