/*
 * Assembles the Ice Age region from fixed data: settings and theme on one side, seven animals with
 * their timings, patterns and speech lines on the other. CreateIceAge calls both file-local
 * helpers and wraps their results in a RegionTable together with the coin rate for commons. No
 * state outlives a call, and the only things the animal entries point to outside themselves are
 * the shared AnimalRarity objects. Those objects must therefore live at least as long as any table
 * built here.
 */
#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

// Song, newspaper path and sprite paths are each spelled out, not derived from the slug, and their
// forms differ: "IceAge" in the slug, song and sprites, "iceage" for the newspaper, "Ice Age" with
// a space as the title. Renaming the region means editing each literal by hand.
RegionData IceAgeRegion() {
    // Three collidables are listed here; the list is sized by its entries, so adding or removing
    // one needs no count changed elsewhere in this function. Only the hole sets shouldBeAtBack,
    // and only the plateau sets an anchor, the others keeping the defaults. The span from 1500 to
    // 40'000 is 38'500, or 192.5 steps of 200, so adding whole steps to the base never lands
    // exactly on the maximum: 192 steps give 39'900 and 193 give 40'100.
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
        .specialWord = "THREE",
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

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> IceAgeAnimals() {
    // A saying is either a plain string or a pair of text and float, and one list may mix both, as
    // the dire wolf's visitor lines do with 0.5f and 0.1f at the end. Every entry needs its comma,
    // since C++ joins neighbouring string literals and two sayings would silently become one.
    // Pattern rows may be wider than three: "__x_|x__x|_x__" is three rows of four with 1 + 2 + 1
    // = 4 x marks. The sloth's hopperConfig sets speed, height and distance and leaves its wait
    // times and distMax at their defaults.
    return {
        {
            .slug = "woolyrhino",
            .title = "Wooly Rhino",
            .titleShort = "Rhino",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(16min),
            .buildTicks = ToTicks(20min),
            .tokenPattern = TokenPattern("__x_|x__x|_x__"),
            .sayings = Sayings({"SNUFF!", "HRUFF", "PLOWING THROUGH!", "IT'S REAL WOOL", "SO MUCH STATIC",
                                "SWEATER WEATHER!", "HAND WASH ONLY"}),
            .visitorSayings = Sayings({"WHO KNITTED THAT?", "A RHINO IN A COAT!", "COME DO MY DRIVEWAY",
                                       "FUZZY BUT POINTY", "SAW IT ON A CAVE WALL", "DOES IT SHRINK?"}),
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
            .sayings = Sayings({"HEL...", "...LO", "MMMMMM", "ONE MOMENT..", "AVOCADO?", "WHOA. TOO FAST.",
                                "I'M SPRINTING"}),
            .visitorSayings = Sayings({"IS IT MOVING?", "GIVE IT A MINUTE", "ME ON MONDAYS", "WHAT A MANICURE!",
                                       "IT'S STARTING TO WAVE", "MISSED THE THAW", "GO! GO! GO!", "BIG SLOW SMILE"}),
        },
        {
            .slug = "direwolf",
            .title = "Dire Wolf",
            .titlePlural = "Dire Wolves",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(35min),
            .buildTicks = ToTicks(30min),
            .tokenPattern = TokenPattern("_x__|x__x|_x__"),
            .sayings = Sayings({"AWOOO!", "AWOOOOOO!", "GRRUFF", "IT'S NOT THAT DIRE", "WHERE'S THE MOON?",
                                "THROW THE BONE!"}),
            .visitorSayings = Sayings({"BIG PUPPY!", "WHAT BIG TEETH!", "WHO'S A DIRE BOY?", "LET'S HOWL ALONG!",
                                       "SIT! ..PLEASE?", "IT FETCHED A TREE", "LEADER OF THE PACK",
                                       "THE TAIL'S WAGGING!", {"IN DIRE NEED OF PATS", 0.5f}, {"GRANDMA?", 0.1f},
                                       {"MY PUG'S ANCESTOR?", 0.1f}, {"IT ATE MY HOMEWORK", 0.1f},
                                       {"MY HOUSE IS BRICK, HA", 0.1f}}),
        },
        {
            .slug = "sabertooth",
            .title = "Saber Tooth",
            .titleShort = "Saber",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 50min),
            .buildTicks = ToTicks(12h),
            .tokenPattern = TokenPattern("x__|__x|_x_"),
            .sayings = Sayings({"RROWR!", "PURRRR", "THNARL!", "THAY CHEETHE!", "I BIT MY LIP", "SOUP IS DIFFICULT",
                                "EN GARDE!"}),
            .visitorSayings = Sayings({"WHAT AN OVERBITE!", "A FURRY CAN OPENER", "FANGTASTIC!", "STUBBY TAIL!",
                                       "IT PUNCHED MY TICKET", "TOOTH FAIRY, SAVE UP", "VINTAGE KITTY!",
                                       "SAY AAH.. DON'T!"}),
        },
        {
            .slug = "mammoth",
            .title = "Mammoth",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 15min),
            .buildTicks = ToTicks(9h),
            .tokenPattern = TokenPattern("_x_|x__|__x"),
            .sayings = Sayings({"BAROOO!", "TRUMPET!", "THUD THUD", "JUST THAWED OUT", "WHAT YEAR IS IT?",
                                "BUTTERCUPS!", "I'M SHEDDING"}),
            .visitorSayings = Sayings({"IT'S.. MAMMOTH!", "CURLY TUSKS!", "WHO BRUSHES IT?", "THE WINTER MODEL",
                                       "NICE BANGS!", "WELCOME BACK!"}),
        },
        {
            .slug = "akhlut",
            .title = "Akhlut",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(6h),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("__x|x__|__x"),
            .sayings = Sayings({"AWOO-EEE!", "CLICK CLICK WOOF", "PFOOSH!", "SWIM OR WALKIES?", "FIN WAG!",
                                "PACK OR POD?", "SHAKE SHAKE SHAKE!"}),
            .visitorSayings = Sayings({"WOLF OR WHALE?", "AN ORCA WITH PAWS!", "SMELLS OF WET DOG",
                                       "THE TRACKS END AT SEA", "SURF AND TURF!", "IT DOGGY PADDLES",
                                       "WE'RE IN SPLASH RANGE", "AKHLUT! BLESS YOU!"}),
        },
        {
            .slug = "camel",
            .title = "Yukon Camel",
            .titleShort = "Camel",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(7h),
            .buildTicks = ToTicks(10h + 30min),
            .tokenPattern = TokenPattern("__x_|x___|___x"),
            .sayings = Sayings({"GRAAAH", "PTOO!", "CHEW CHEW", "WHERE'S THE SAND?", "COLD DUNES, THESE",
                                "I PACKED A SNACK", "IS IT WEDNESDAY?", "I WAS HERE FIRST"}),
            .visitorSayings = Sayings({"A CAMEL? IN SNOW?", "TOOK A WRONG TURN", "ONE HUMP OR TWO?", "DUCK! IT SPITS!",
                                       "KNOBBLY KNEES!", "IT CHEWS SIDEWAYS", "IS THE HUMP FROZEN?"}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateIceAge() {
    // This definition stands outside the unnamed namespace because a member of AnimalRegions has
    // to be defined in a namespace that encloses the class. It can still call the two helpers, as
    // names in an unnamed namespace stay visible to the rest of the same source file. The awake
    // increment is left to its default.
    return {.region = IceAgeRegion(), .commonCoinsPerMinute = 10, .animals = IceAgeAnimals()};
}
