/*
 * Holds the tables of decorations and of their scenery, and fills the decorator's lists from them.
 * One table says what a decoration costs and how it is saved, the other how it stands in a pen and
 * moves. Setup publishes pointers into the first and moves the entries of the second into a lookup
 * by name. The two are tied together only by that name, so a new decoration needs a row in each,
 * with the sprite path ending in the same name.
 */
#include "game/catalogue/items/Decorator.h"

#include <fmt/core.h>

namespace {

using namespace ItemCurrency;

// clang-format off
// Name, save code, title, price, currency, place in the store.
const DecorData DECORATIONS[] = {
    {{"shrub",             'S', "Shrub",            10'000,  COINS, 1}},
    {{"tree",              'T', "Tree",             20'000,  COINS, 2}},
    {{"modern_couch",      'u', "Modern Couch",     65'000,  COINS, 8}},
    {{"fancy_chair",       'F', "Fancy Chair",      70'000,  COINS, 9}},
    {{"campfire",          'M', "Campfire",         5,       GLIM,  15}},
    {{"chaise_lounge",     'C', "Chaise Lounge",    5,       GLIM,  14}},
    {{"statue",            'v', "Ancient Statue",   11,      GLIM,  18}},
    {{"ship_in_a_bottle",  'B', "Ship in a Bottle", 15,      GLIM,  21}},
    {{"large_fountain_00", '0', "Large Fountain",   25,      GLIM,  24}},
    {{"lighthouse",        'L', "Lighthouse",       40,      GLIM,  28}},
    {{"jackolantern",      'n', "Jack O'Lantern",   50'000,  COINS, 4}},
    {{"rock",              'q', "Rock",             50'000,  COINS, 3}},
    {{"flowers_pink",      'c', "Pink Flowers",     60'000,  COINS, 6}},
    {{"flowers_purple",    'd', "Purple Flowers",   60'000,  COINS, 5}},
    {{"flowers_red",       'e', "Red Flowers",      60'000,  COINS, 7}},
    {{"oasis",             'i', "Oasis",            75'000,  COINS, 10}},
    {{"goldvase",          'g', "Gold Vase",        75'000,  COINS, 11}},
    {{"thedress_00",       't', "The Dress",        100'000, COINS, 13}},
    {{"xmastree",          'o', "Decorated Tree",   100'000, COINS, 12}},
    {{"beachumbrella",     'a', "Beach Umbrella",   10,      GLIM,  17}},
    {{"sunflower",         'r', "Sunflower",        10,      GLIM,  16}},
    {{"fountain_00",       'f', "Fountain",         12,      GLIM,  20}},
    {{"gift",              's', "Decorated Box",    12,      GLIM,  19}},
    {{"swimmingpool",      'k', "Swimming Pool",    20,      GLIM,  22}},
    {{"painting",          'j', "Painting",         20,      GLIM,  23}},
    {{"birthdaycake",      'b', "Birthday Cake",    25,      GLIM,  25}},
    {{"fishtank_00",       'm', "Fish Tank",        30,      GLIM,  26}},
    {{"nightlight",        'l', "Night Light",      35,      GLIM,  27}},
    {{"golf_00",           'h', "Minigolf",         40,      GLIM,  29}},
    {{"lavalamp",          'p', "Lava Lamp",        50,      GLIM,  30}},
};
// clang-format on

/// The stem followed by 00, 01 and so on.
std::vector<std::string> Numbered(std::string_view stem, int count) {
    // Numbered("Decor/campfire_L", 4) gives "Decor/campfire_L00" to "Decor/campfire_L03", and a
    // count of zero gives an empty list. The frame lists index into the result, so each index must
    // stay below the count: the minigolf has five sprites and uses 0 to 4.
    std::vector<std::string> names;
    // The number is padded to two digits, which has to match the names of the sprites.
    for (int i = 0; i < count; i++)
        names.push_back(fmt::format("{}{:02}", stem, i));
    return names;
}

/// How each decoration stands in a pen. Its sprite is named after it.
std::vector<CollidableData> Scenery() {
    using enum CollidableDataType;
    // clang-format off
    return {
        {.spritePath = "Decor/shrub", .rect = {-6, 0, 12, 5}},
        {.spritePath = "Decor/tree", .rect = {-5, 0, 10, 5}},
        {.spritePath = "Decor/modern_couch", .rect = {-8, 0, 16, 5}},
        {.spritePath = "Decor/fancy_chair", .rect = {-7, 0, 14, 8}},
        {.spritePath = "Decor/campfire", .rect = {-7, 0, 14, 8}, .type = Special,
         .flipbookSprites = {"Decor/campfire_00"}, .flipbookFrames = {0},
         .lightFlipbookSprites = Numbered("Decor/campfire_L", 4), .lightFlipbookFrames = {0, 1, 2, 3}},
        {.spritePath = "Decor/chaise_lounge", .rect = {-8, 0, 16, 5}},
        {.spritePath = "Decor/statue", .rect = {-6, 0, 12, 5}},
        {.spritePath = "Decor/ship_in_a_bottle", .rect = {-8, 0, 16, 5}},
        {.spritePath = "Decor/large_fountain_00", .rect = {-8, 0, 16, 10}, .type = Special,
         .flipbookSprites = Numbered("Decor/large_fountain_", 3), .flipbookFrames = {0, 1, 2}},
        {.spritePath = "Decor/lighthouse", .rect = {-7, 0, 13, 5}, .type = Special,
         .lightFlipbookSprites = Numbered("Decor/lighthouse_L", 8), .lightFlipbookFrames = {0, 1, 2, 3, 4, 5, 6, 7}},
        {.spritePath = "Decor/jackolantern", .rect = {-6, 0, 13, 5}, .type = Special, .offset = {0, 1},
         .lightFlipbookSprites = Numbered("Decor/jackolantern_light_", 3),
         .lightFlipbookFrames = {0, 1, 2, 0, 2, 1, 2, 0, 1, 2, 1, 2, 0, 2}},
        {.spritePath = "Decor/rock", .rect = {-5, 0, 10, 6}, .offset = {0, 1}},
        {.spritePath = "Decor/flowers_pink", .rect = {-2, 0, 4, 3}, .offset = {0, 1}},
        {.spritePath = "Decor/flowers_purple", .rect = {-2, 0, 4, 3}, .offset = {0, 1}},
        {.spritePath = "Decor/flowers_red", .rect = {-2, 0, 4, 3}, .offset = {0, 1}},
        {.spritePath = "Decor/oasis", .rect = {-12, 0, 24, 8}},
        {.spritePath = "Decor/goldvase", .rect = {-5, 0, 10, 6}, .offset = {0, 1}},
        {.spritePath = "Decor/thedress_00", .rect = {-5, 0, 10, 6}, .type = RandomFrame, .offset = {0, 1},
         .flipbookSprites = {"Decor/thedress_00", "Decor/thedress_01"}},
        {.spritePath = "Decor/xmastree", .rect = {-5, 0, 10, 4}, .type = Special, .offset = {0, 1},
         .lightFlipbookSprites = Numbered("Decor/xmastree_L", 5),
         .lightFlipbookFrames = {2, 3, 4, 2, 3, 4, 2, 3, 4, 1, 0, 1, 0, 1, 0, 1, 1, 1}},
        {.spritePath = "Decor/beachumbrella", .rect = {-7, 0, 13, 5}},
        {.spritePath = "Decor/sunflower", .rect = {-3, 0, 7, 6}, .offset = {0, 1}},
        {.spritePath = "Decor/fountain_00", .rect = {-10, 0, 20, 7}, .type = Special, .offset = {0, 1},
         .flipbookSprites = Numbered("Decor/fountain_", 3), .flipbookFrames = {0, 1, 2}},
        {.spritePath = "Decor/gift", .rect = {-6, 0, 12, 6}, .offset = {0, 1}},
        {.spritePath = "Decor/swimmingpool", .rect = {-12, 0, 24, 9}, .shouldBeAtBack = true},
        {.spritePath = "Decor/painting", .rect = {-5, 0, 10, 6}, .offset = {0, 1}},
        {.spritePath = "Decor/birthdaycake", .rect = {-5, 0, 10, 7}, .type = Special, .offset = {0, 1},
         .lightFlipbookSprites = Numbered("Decor/birthdaycake_light_", 4),
         .lightFlipbookFrames = {0, 1, 2, 3, 2, 1, 3, 1, 0, 2, 1, 3, 2, 1, 0, 3, 1, 0, 2}},
        {.spritePath = "Decor/fishtank_00", .rect = {-8, 0, 16, 8}, .type = Special, .offset = {0, 1},
         .flipbookSprites = Numbered("Decor/fishtank_", 4), .flipbookFrames = {0, 1, 2, 3}},
        {.spritePath = "Decor/nightlight", .rect = {-5, 0, 10, 6}, .type = Special, .offset = {0, 1},
         .lightSpritePath = "Decor/nightlight_light"},
        {.spritePath = "Decor/golf_00", .rect = {-8, 0, 16, 12}, .type = Special, .offset = {0, 1},
         .shouldBeAtBack = true,
         .flipbookSprites = Numbered("Decor/golf_", 5),
         .flipbookFrames = {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0}},
        {.spritePath = "Decor/lavalamp", .rect = {-4, 0, 8, 4}, .type = Special, .offset = {0, 1},
         .flipbookSprites = {"Decor/lavalamp_00"}, .flipbookFrames = {0},
         .lightFlipbookSprites = Numbered("Decor/lavalamp_L", 7), .lightFlipbookFrames = {0, 1, 2, 3, 4, 5, 6},
         .animFrameTime = 0.4f},
    };
    // clang-format on
}

} // namespace

// Meant to run once: it appends without clearing, so a second run would list each decoration
// twice.
void Decorator::Setup() {
    // Bound by reference, because the address is kept. The table is static, so these pointers stay
    // good for the whole run, while the address of a copy would dangle after each pass.
    for (const DecorData& decor : DECORATIONS) {
        allDecorDatas.push_back(&decor);
        // Saved pens name their decorations by this code, so a code must not change once it is in
        // use. Case matters, as 'S' is the shrub and 's' the decorated box. If two rows shared a
        // code, the later one would take its place here and the earlier could not be loaded.
        allDecorDatasByChar[decor.character] = &decor;
    }
    // Needs the full list, so it follows the loop. The table is not in store order itself: the
    // modern couch is in its third row but has place 8, while the rock further down has place 3.
    buyableDecorDatas = InStoreOrder(allDecorDatas);

    // The list is a temporary that lives until the loop ends, and the reference is not const so
    // that each entry can be changed and then moved out. Step times come along with the entry: the
    // minigolf's 15 steps at the default 0.25 seconds last 3.75 seconds, and the lava lamp's 7
    // steps at 0.4 last 2.8.
    for (CollidableData& scenery : Scenery()) {
        // Replaces the default anchor of 0.5 and 0.1 for every decoration, so an anchor written in
        // the table would have no effect.
        scenery.anchor = {0.5f, 0};
        // The name is what follows the first slash, so "Decor/fountain_00" gives "fountain_00",
        // number included, just as the decoration table spells it. A path without a slash would be
        // used whole, since npos plus one wraps to zero.
        const std::string name = scenery.spritePath.substr(scenery.spritePath.find('/') + 1);
        // The name is a copy made before the move, so it does not depend on the entry that is
        // given away here.
        collidables.emplace(name, std::move(scenery));
    }
}
