#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

RegionData Region() {
    return {
        .slug = "Mountain",
        .title = "Mountain",
        .song = {"Music_Mountain", 0.5f},
        .aircraft = {"gondola", "Gondolacopter", AircraftType::Gondola},
        .aircraftCost = 750'000,
        .aircraftGlimCost = 300,
        .baseExploreCost = 2000,
        .exploreCostIncrement = 300,
        .maxExploreCost = 60'000,
        .newspaperTitle = "Mountain Mirror",
        .newspaperPath = "mountain",
        .newspaperAuthor = "Misty Moria",
        .newspaperAuthPronoun = "she",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x6A7D7A),
            .buttonColor = QVColor::GetColorFromHex(0x8AAF9C),
            .lightTextColor = QVColor::GetColorFromHex(0xF9FAFA),
            .whiteTextColor = QVColor::GetColorFromHex(0xFBFCFC),
            .collidables = {
                {.spritePath = "Region/Mountain/colls/bush",
                 .rect = {-7, -1, 14, 8}, .offset = {0, 1}, .anchor = {0.5f, 0}},
                {.spritePath = "Region/Mountain/colls/boulder",
                 .rect = {-2, -2, 20, 12}, .offset = {0, 1}, .anchor = {0, 0}},
                {.spritePath = "Region/Mountain/colls/tree",
                 .rect = {-5, -1, 10, 4}, .offset = {0, 1}, .anchor = {0.5f, 0}},
                {.spritePath = "Region/Mountain/colls/pond",
                 .rect = {-8, -1, 16, 16}, .offset = {0, 1}, .anchor = {0.5f, 0}, .shouldBeAtBack = true},
            },
        },
    };
}

std::vector<AnimalData> Animals() {
    return {
        {
            .slug = "goat",
            .title = "Goat",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(11min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("x__|xxx"),
            .hopperConfig = {.baseSpeed = 30, .jumpHeight = 8, .jumpDistance = 15, .waitMinTime = 2},
        },
        {
            .slug = "cougar",
            .title = "Cougar",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(19min),
            .buildTicks = ToTicks(20min),
            .tokenPattern = TokenPattern("x__|_x_|x_x"),
        },
        {
            .slug = "elk",
            .title = "Elk",
            .titlePlural = "Elk",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(26min),
            .buildTicks = ToTicks(25min),
            .tokenPattern = TokenPattern("x_x|_xx"),
        },
        {
            .slug = "eagle",
            .title = "Eagle",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 40min),
            .buildTicks = ToTicks(10h),
            .tokenPattern = TokenPattern("x_|x_|_x"),
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 12, .jumpDistance = 30, .distMax = 70},
        },
        {
            .slug = "coyote",
            .title = "Coyote",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 20min),
            .buildTicks = ToTicks(9h),
            .tokenPattern = TokenPattern("xx_|__x"),
        },
        {
            .slug = "aatxe",
            .title = "Aatxe",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(5h),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("__x|x__"),
        },
        {
            .slug = "pika",
            .title = "Pika",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(6h + 30min),
            .buildTicks = ToTicks(9h + 30min),
            .tokenPattern = TokenPattern("x_x|__x"),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateMountain() {
    return {.region = Region(), .commonCoinsPerMinute = 12, .animals = Animals()};
}
