/*
 * Builds the catalogue entry for the Moon region: one settings record covering prices, newspaper,
 * colours and ground objects, and one table of seven animals. Two helpers in the unnamed namespace
 * return these parts by value, and the single externally visible function joins them with a coin
 * rate into a RegionTable. Nothing is cached or shared between calls, and neither helper reads the
 * other's result. Changing the region's balance or wording means editing literals here; the code
 * that acts on them works through RegionData and AnimalData.
 */
#include "game/catalogue/regions/AnimalRegions.h"
#include "game/core/Config.h"

// clang-format off
namespace {

// Returns the record as one aggregate expression, so a half-filled RegionData is never visible to
// a caller. Designated initializers must follow the order in which the struct declares its
// members, so a new field goes at its declared position, not simply at the end of the list. A
// field left out, such as specialWord here, compiles quietly and takes the default from its
// declaration.
RegionData MoonRegion() {
    // The explore prices are multiples of Config::COINS_PER_SPACECOIN, so they are stored in plain
    // coins and keep their 10 : 1 : 200 ratio if that constant changes. From base to maximum is
    // exactly 190 increments (10 + 190 * 1 = 200). The song and aircraft groups are positional, so
    // exchanging "moonrocket" and "Moon Rocket" would still compile. Both craters have a rect
    // starting at minus half its size, {-13, -8, 26, 16}, which matches their centred anchor, and
    // set shouldBeAtBack; the rocks anchor at y 0 and leave that flag at its default.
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

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> MoonAnimals() {
    // Rows run three Common, two Rare, one Mythical, one Timeless. Awake time rises with that
    // order, from at most 35 minutes for Common to 7 hours for babmoon. Build time does not:
    // Timeless takes 10h, midway between the Rare 8h and 12h, while Mythical takes 24h. Chrono
    // literals carry their units into ToTicks, so 1h + 50min arrives as 110 minutes. A partial
    // hopperConfig such as {.baseSpeed = 7} fills the remaining members from that struct's own
    // defaults. Some jade_rabbit visitor lines pair the text with a float; bare strings leave that
    // number to the default.
    return {
        {
            .slug = "moonkey",
            .title = "Moonkey",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(16min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("x__|x_x|__x"),
            .hopperConfig = {.baseSpeed = 10, .jumpHeight = 6, .jumpDistance = 10, .distMax = 45},
            .sayings = Sayings({"OOK OOK, OVER", "EEK! NO GRAVITY!", "MOON BANANA?", "ONE GIANT LEAP!", "NO TREES HERE",
                                "WHEEEEE..EEE"}),
            .visitorSayings = Sayings({"IT'S STILL GOING UP", "A SPACE CADET!", "CRESCENTS ARE BANANAS",
                                       "MOONKEY BUSINESS", "SLOW MOTION FLIPS!", "JUST A PHASE"}),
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
            .sayings = Sayings({"TICK", "TICK TICK", "..TOCK?", "SKITTER", "T MINUS TICK", "I DRINK MOONBEAMS",
                                "CAN I HITCH A RIDE?"}),
            .visitorSayings = Sayings({"IT'S A BIT LOONY", "EIGHT MOON BOOTS!", "I'M ITCHY ALREADY",
                                       "WHAT MAKES IT TICK?", "ODDLY CHARMING", "CHECK YOUR SPACESUIT"}),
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
            .sayings = Sayings({"FZZZ!", "MIP!", "POOF!", "BRRRP?", "FZZT! STATIC!", "MIP MIP MIP"}),
            .visitorSayings = Sayings({"A MOON DUST BUNNY!", "IS THERE A FACE?", "IT STUCK TO MY SLEEVE", "ALL FLUFF!",
                                       "FOUND ONE IN MY DRYER", "AH.. AH.. ACHOO!", "NOBODY VACUUM!"}),
        },
        {
            .slug = "moonicorn",
            .title = "Moonicorn",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 50min),
            .buildTicks = ToTicks(12h),
            .tokenPattern = TokenPattern("x_|xx"),
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 8, .jumpDistance = 20, .waitMaxTime = 5, .distMax = 70},
            .sayings = Sayings({"NEIGH-BULA!", "SHIMMER", "CLIP.. CLOP..", "I WAX, I WANE", "STARDUST OATS!",
                                "GOOD EVENING", "BEAT THAT, COW"}),
            .visitorSayings = Sayings({"THE NICEST NIGHT MARE", "SILVER HOOFPRINTS!", "I'M OVER THE MOON",
                                       "ITS HORN'S AN ANTENNA", "STARS IN ITS MANE!", "ONCE IN A BLUE MOON"}),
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
            .sayings = Sayings({"FLUTTER", "LAMP?", "LAMP!", "FLIT FLIT", "I MADE IT TO THE MOON", "NICE SWEATER..",
                                "OOH, EARTHLIGHT"}),
            .visitorSayings = Sayings({"MINT GREEN WINGS!", "FEATHERS FOR EYEBROWS", "FLASH OFF, PLEASE",
                                       "LIKE A LITTLE KITE", "IT FOUND THE BIG LAMP", "HIDE THE CARDIGANS"}),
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
            .sayings = Sayings({"POUND POUND", "MOONCAKE?", "CLINK!", "NEEDS MORE HERBS", "ALMOST READY",
                                "SEE ME AT FULL MOON", "HOP.. FLOAT.."}),
            .visitorSayings = Sayings({"THE MOON'S OWN BUNNY!", "SO POLISHED!", "I'VE WAVED FOR YEARS",
                                       "24 CARROT JADE", "IT FEELS LUCKY", {"WHERE'S YOUR MORTAR?", 0.3f},
                                       {"WHAT ARE YOU MAKING?", 0.3f}, {"IS THAT REAL JADE?", 0.1f}}),
        },
        {
            .slug = "babmoon",
            .title = "Babmoon",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(7h),
            .buildTicks = ToTicks(10h),
            .tokenPattern = TokenPattern("_x_|__x|x__"),
            .hopperConfig = {.baseSpeed = 12, .jumpHeight = 7, .jumpDistance = 14, .distMax = 55},
            .sayings = Sayings({"WAHOO!", "WA-HU! WA-HU!", "GRUNT, OVER", "MY CRATER!", "TROOP, LIFT OFF!",
                                "FULL MOON BEHIND", "WHERE'S THE CHEESE?", "DUST IN MY FUR"}),
            .visitorSayings = Sayings({"DID IT JUST MOON US?", "WHAT A SNOUT!", "IT TOOK THE FLAG",
                                       "THAT'S THE DARK SIDE", "BA-BA-BABMOON!"}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateMoon() {
    // Braced initializers are evaluated left to right, so the region record is built before the
    // animals, though neither needs the other. Each call constructs new strings and a new vector,
    // so a pointer into one returned table says nothing about another; a caller that needs stable
    // addresses has to keep its own table alive. The rate of 9 is a plain number and, unlike the
    // explore prices, does not scale with Config::COINS_PER_SPACECOIN.
    return {.region = MoonRegion(), .commonCoinsPerMinute = 9, .animals = MoonAnimals()};
}
