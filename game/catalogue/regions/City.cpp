#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

RegionData Region() {
    return {
        .slug = "City",
        .title = "City",
        .song = {"Music_City", 0.45f},
        .aircraft = {"fiftyseven", "Fifty-Seven", AircraftType::FiftySeven},
        .aircraftCost = 600'000,
        .aircraftGlimCost = 270,
        .baseExploreCost = 1750,
        .exploreCostIncrement = 250,
        .maxExploreCost = 50'000,
        .newspaperTitle = "The City News",
        .newspaperPath = "city",
        .newspaperAuthor = "Susan Suburban",
        .newspaperAuthPronoun = "she",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x505254),
            .buttonColor = QVColor::GetColorFromHex(0x7A7D81),
            .lightTextColor = QVColor::GetColorFromHex(0xE8E8E9),
            .whiteTextColor = QVColor::GetColorFromHex(0xF1F1F2),
            .collidables = {
                {.spritePath = "Region/City/colls/hydrant",
                 .rect = {-5, -1, 10, 4}, .offset = {0, 1}, .anchor = {0.5f, 0}},
                {.spritePath = "Region/City/colls/light",
                 .rect = {-2, -1, 10, 4}, .type = CollidableDataType::StreetLamp, .offset = {0, 1}, .anchor = {0, 0}},
                {.spritePath = "Region/City/colls/traffic_light",
                 .rect = {-5, -1, 10, 4}, .type = CollidableDataType::StopLight, .offset = {0, 1}, .anchor = {0.5f, 0}},
                {.spritePath = "Region/City/colls/trashcan",
                 .rect = {-5, -1, 10, 5}, .offset = {0, 1}, .anchor = {0.5f, 0}},
            },
        },
    };
}

std::vector<AnimalData> Animals() {
    return {
        {
            .slug = "raccoon",
            .title = "Raccoon",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(28min),
            .buildTicks = ToTicks(25min),
            .tokenPattern = TokenPattern("x_x_|x__x"),
        },
        {
            .slug = "pigeon",
            .title = "Pigeon",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(17min),
            .buildTicks = ToTicks(20min),
            .tokenPattern = TokenPattern("x__|_x_|_xx"),
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 12, .jumpDistance = 30, .waitMaxTime = 5, .distMax = 70},
        },
        {
            .slug = "rat",
            .title = "Rat",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(10min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("xx__|_x_x"),
        },
        {
            .slug = "squirrel",
            .title = "Squirrel",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 55min),
            .buildTicks = ToTicks(10h),
            .tokenPattern = TokenPattern("__x|x__|_x_"),
        },
        {
            .slug = "opossum",
            .title = "Opossum",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 10min),
            .buildTicks = ToTicks(8h),
            .tokenPattern = TokenPattern("x__|x_x"),
        },
        {
            .slug = "sewerturtle",
            .title = "Sewer Turtle",
            .titleShort = "S. Turtle",
            .hasLongTitle = true,
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(5h),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("xx"),
            .variationSuffixes = {"", "_1", "_2", "_3"},
            .hopperConfig = {.baseSpeed = 5, .jumpHeight = 1, .jumpDistance = 1, .waitMinTime = 2},
        },
        {
            .slug = "chipmunk",
            .title = "Chipmunk",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(7h),
            .buildTicks = ToTicks(9h),
            .tokenPattern = TokenPattern("_x__|x__x"),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateCity() {
    return {.region = Region(), .commonCoinsPerMinute = 11, .animals = Animals()};
}
