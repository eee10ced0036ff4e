/*
 * Provides the Polar region's data in one RegionTable: prices, newspaper, theme and ground objects
 * from one helper, seven animals from the other, and a coin rate added at the end. Both helpers
 * are private to this translation unit and are plain functions of their literals, so there is no
 * setup order inside the file. The work is done when the member function is called, not during
 * static initialisation of this code. The result belongs to the caller, apart from the rarity
 * objects, which the animals only point to.
 */
#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

// The returned value carries its own copy of the settings, so a caller may alter it without
// affecting a later call. The newspaper fields form one set: title, path, author and pronoun have
// to agree, and "he" must be updated if the author is replaced by someone who takes another
// pronoun. The compiler sees four unrelated strings.
RegionData PolarRegion() {
    // From 750 in steps of 80, 178 steps reach 14,990 and one more would pass the 15,000 maximum
    // at 15,070, so the last rise is only 10. Song and aircraft are filled by position: name
    // before number for the song, and identifier, display name, then AircraftType for the
    // aircraft. The hole is the flat item here, marked shouldBeAtBack with offset {0, -4}, while
    // plateau, rock and snowpilesmall keep the flag's default. Hole and snowpilesmall also take
    // the default anchor, so they move if it is changed, unlike plateau and rock, which fix theirs
    // at {0.5f, 0.2f}.
    return {
        .slug = "Polar",
        .title = "Polar",
        .song = {"Music_Polar", 0.4f},
        .aircraft = {"dualrotor", "Ice King", AircraftType::DualRotor},
        .aircraftCost = 100'000,
        .aircraftGlimCost = 150,
        .baseExploreCost = 750,
        .exploreCostIncrement = 80,
        .maxExploreCost = 15'000,
        .newspaperTitle = "The Polar Post",
        .newspaperPath = "polar",
        .newspaperAuthor = "Porter Burr",
        .newspaperAuthPronoun = "he",
        .specialWord = "WITH",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x8FC6CB),
            .buttonColor = QVColor::GetColorFromHex(0xB4E0E4),
            .lightTextColor = QVColor::GetColorFromHex(0xE0F8FA),
            .whiteTextColor = QVColor::GetColorFromHex(0xF0FDFE),
            .collidables = {
                {.spritePath = "Region/Polar/colls/plateau",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Polar/colls/rock",
                 .rect = {-5, 0, 10, 10}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Polar/colls/hole",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Polar/colls/snowpilesmall",
                 .rect = {-7, 0, 14, 4}, .offset = {0, 4}},
            },
        },
    };
}

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> PolarAnimals() {
    // Only penguin and snowyowl set a hopperConfig. Penguin cuts jumpHeight and jumpDistance to 1
    // with baseSpeed 5, while snowyowl uses 12 and 30 with a waitMaxTime of 12. Snowyowl also has
    // two suffix lists, for awake and for sleep, which match entry for entry; add or remove a
    // variation in both. Its 3h + 30min build, 210 minutes, is halfway between walrus at 3h and
    // polarbear at 4h, and yeti is longest at 24h. Plurals are written out for Muskoxen, Walruses
    // and Yeti. The "|_|" in yeti's pattern is an empty middle row, which separates its two marks.
    return {
        {
            .slug = "penguin",
            .title = "Penguin",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(33min),
            .buildTicks = ToTicks(25min),
            .tokenPattern = TokenPattern("_x_|_x_|x_x"),
            .hopperConfig = {.baseSpeed = 5, .jumpHeight = 1, .jumpDistance = 1},
            .sayings = Sayings({"HONK!", "WADDLE WADDLE", "WAK WAK!", "FISH?", "A PEBBLE FOR YOU", "FLYING'S OVERRATED",
                                "HUDDLE UP!"}),
            .visitorSayings = Sayings({"TINY TUXEDOS!", "I'M UNDERDRESSED", "WAITER!", "DO THEY HAVE KNEES?",
                                       "ONE FELL OVER!", "IT'S UP AGAIN!", "I WALK LIKE THAT", "WHO'S THE GROOM?",
                                       "FLAPPY FLIPPERS!", "SINGLE FILE, PLEASE"}),
        },
        {
            .slug = "seal",
            .title = "Seal",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(11min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("x___|_x_x|__x_"),
            .sayings = Sayings({"ARF ARF!", "ORK!", "CLAP CLAP!", "GALUMPH", "BELLY SLAP!", "I APPROVE",
                                "BANANA POSE!"}),
            .visitorSayings = Sayings({"SEA PUPPY!", "THOSE BIG EYES!", "IT BOUNCES!", "BRAVO! ENCORE!", "SQUISHY!",
                                       "THAT SEALS THE DEAL", "WHERE'S ITS NECK?", "SO SHINY WHEN WET"}),
        },
        {
            .slug = "muskox",
            .title = "Muskox",
            .titlePlural = "Muskoxen",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(24min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("xx_|x_x"),
            .sayings = Sayings({"HRMMPH", "RUMBLE", "BONK!", "CIRCLE UP!", "COLD? WHAT COLD?", "CAN'T SEE A THING"}),
            .visitorSayings = Sayings({"A WALKING CARPET", "WHICH END IS FRONT?", "DUE FOR A TRIM", "NICE CENTER PART!",
                                       "MUSKY, ALL RIGHT", "THOSE LOOK COZY", "ARE THERE LEGS?"}),
        },
        {
            .slug = "polarbear",
            .title = "Polar Bear",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 40min),
            .buildTicks = ToTicks(4h),
            .tokenPattern = TokenPattern("x_x|__x"),
            .sayings = Sayings({"GRRR-BRRR!", "CHUFF", "MORE ICE, PLEASE", "BIT WARM TODAY", "I'M A SNOWDRIFT",
                                "POLAR PLUNGE!"}),
            .visitorSayings = Sayings({"I ONLY SEE A NOSE", "SNOWSHOE PAWS!", "HOW'S IT STAY CLEAN?",
                                       "COOLEST BEAR EVER", "WHAT AN ICEBREAKER", "FAR FROM THE POLE!"}),
        },
        {
            .slug = "walrus",
            .title = "Walrus",
            .titlePlural = "Walruses",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 20min),
            .buildTicks = ToTicks(3h),
            .tokenPattern = TokenPattern("x__|_xx"),
            .sayings = Sayings({"OOORF!", "BLUBBA BLUBBA", "HARRUMPH!", "SCOOT OVER", "CLAMS FOR ONE", "TUSK, TUSK",
                                "I CAN WHISTLE!"}),
            .visitorSayings = Sayings({"WHAT A MUSTACHE!", "LOOKS LIKE GRANDPA", "LONG IN THE TOOTH",
                                       "A SOFA WITH TUSKS", "GOOD DAY, COLONEL", "BUILT-IN CHOPSTICKS",
                                       "IMAGINE THE BRACES", "GLORIOUS BLUBBER!"}),
        },
        {
            .slug = "yeti",
            .title = "Yeti",
            .titlePlural = "Yeti",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(5h),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("x|_|x"),
            .sayings = Sayings({"RAAWR!", "AROOO!", "CRUNCH CRUNCH", "SNOW CONE?", "I'M QUITE NICE", "SNOWBALL FIGHT!",
                                "COCOA, PLEASE", "MY COUSIN'S BLURRY"}),
            .visitorSayings = Sayings({"NOT ABOMINABLE!", "ADORABLE SNOWMAN!", "ARE WE THERE YETI?",
                                       "I CLIMBED FOR NOTHING", "IT MADE A SNOW ANGEL", "COLD HANDS, BIG HEART",
                                       "THE LEGEND IS TRUE!", "FROSTY EYEBROWS!", "IT HAS MY MITTEN!",
                                       "DOES IT MELT?"}),
        },
        {
            .slug = "snowyowl",
            .title = "Snowy Owl",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(6h),
            .buildTicks = ToTicks(3h + 30min),
            .tokenPattern = TokenPattern("xx|_x"),
            .variationSuffixes = {"", "_1", "_2", "_3"},
            .sleepVariationSuffixes = {"", "_1", "_2", "_3"},
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 12, .jumpDistance = 30, .waitMaxTime = 12, .distMax = 70},
            .sayings = Sayings({"HOO!", "HOO HOO", "WHOM.", "KREK KREK", "SWOOP!", "BLINK", "I SAW THAT"}),
            .visitorSayings = Sayings({"A FLYING SNOWBALL!", "ITS HEAD SPUN ROUND!", "WHO? ME?", "FLUFFY SLIPPERS!",
                                       "I LOST THE STARE-OFF", "GOLDEN EYES!", "WHAT A HOOT!", "SUCH QUIET WINGS",
                                       "IT LOOKS UNIMPRESSED", "ASK IT SOMETHING WISE", "SPRINKLES ON TOP!"}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreatePolar() {
    // The order of members matches the RegionTable declaration, which the language requires for
    // designated initializers, so the rate stays between the region and the animals. The call has
    // no failure path of its own: apart from an exception such as a failed allocation, it returns
    // a complete table, and an exception leaves nothing behind because the finished parts are
    // destroyed during unwinding. The rate of 7 applies to the table as a whole and is not
    // repeated in the animal rows.
    return {.region = PolarRegion(), .commonCoinsPerMinute = 7, .animals = PolarAnimals()};
}
