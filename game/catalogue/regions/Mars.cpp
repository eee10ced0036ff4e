/*
 * Defines the Mars region, marked as a space region, with its costs expressed as multiples of
 * Config::COINS_PER_SPACECOIN and a list of seven animals. CreateMars asks one file-local helper
 * for the settings and the other for the animals, then returns them in a single table with the
 * coin rate for commons. The helpers share nothing except compile-time names, so either can be
 * edited alone. The Config header is needed only for the cost multiplier.
 */
#include "game/catalogue/regions/AnimalRegions.h"
#include "game/core/Config.h"

// clang-format off
namespace {

// Sets isSpaceRegion and numRegionsForTimeRewind, and leaves specialWord to its default. The two
// extra fields have fixed places, the flag straight after the title and the count straight after
// maxExploreCost, because designators cannot be reordered.
RegionData MarsRegion() {
    // Each coin cost is a count multiplied by the shared constant, so changing the constant moves
    // all four together and keeps their ratios: the aircraft at 1000 is 2.5 times the explore
    // maximum of 400. The largest product has to fit the type of aircraftCost. The glim cost of
    // 300 is not multiplied and stays put. All four collidables use offset {0, 1}; the impact and
    // the ridges also set shouldBeAtBack, while the plateau and the vaporator keep the default.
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

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> MarsAnimals() {
    // Some entries set only part of hopperConfig: the rock gives just baseSpeed and the rover just
    // jumpHeight, and the fields not named keep their defaults instead of becoming copies of
    // another animal's values. The 0.1f shows that jumpHeight takes fractions. The rock's
    // variationSuffixes and sleepVariationSuffixes hold the same three strings in the same order,
    // as two separate lists, so a new variation has to be added to each by hand. The marsmallow's
    // "x|_|x" is three rows of one with two x marks, and the blank row separates them.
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
            .sayings = Sayings({"...", "....", "...!", "...?", "CLUNK", "ERODE ERODE"}),
            .visitorSayings = Sayings({"IT'S A ROCK", "DID IT JUST MOVE?", "STAY! GOOD ROCK!", "SO LOW MAINTENANCE",
                                       "A GREAT LISTENER", "IT HAS YOUR EYES"}),
        },
        {
            .slug = "marsmot",
            .title = "Marsmot",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(21min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("_x|_x|xx"),
            .sayings = Sayings({"WHEET!", "WHISTLE-BEEP", "DIG DIG, RED DIRT", "I SEE TWO SHADOWS", "I DUG THE CANALS",
                                "DUST STORM! DUCK!"}),
            .visitorSayings = Sayings({"IT POPPED UP!", "SO YOU DUG THE HOLES!", "TWELVE MORE WEEKS?",
                                       "A RUSTY GROUNDHOG", "CHUBBY LITTLE ALIEN", "LIFE ON MARS! AWW!"}),
        },
        {
            .slug = "marsmoset",
            .title = "Marsmoset",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(28min),
            .buildTicks = ToTicks(30min),
            .tokenPattern = TokenPattern("x_x|__x|_x_"),
            .sayings = Sayings({"TSIK TSIK!", "TRILL!", "PHEE-OOP!", "MY TUFTS GET RADIO", "WHAT'S THIS BUTTON?",
                                "TAKE ME TO YOUR FRUIT"}),
            .visitorSayings = Sayings({"FITS IN A TEACUP!", "SATELLITE EARS!", "IT REWIRED MY WATCH",
                                       "TINY OLD PROFESSOR", "MANY SMALL STEPS", "WHO GAVE IT A WRENCH?",
                                       "FAR FROM ANY JUNGLE"}),
        },
        {
            .slug = "rover",
            .title = "Rover",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 25min),
            .buildTicks = ToTicks(9h),
            .tokenPattern = TokenPattern("_x_|x_x"),
            .hopperConfig = {.jumpHeight = 0.1f},
            .sayings = Sayings({"BEEP BOOP", "WHIRRR", "FOUND A ROCK!", "ANOTHER ROCK!", "SELFIE TIME", "WOOF.EXE",
                                "BATTERY FULL OF JOY"}),
            .visitorSayings = Sayings({"FETCH, ROVER!", "WHO'S A GOOD ROBOT?", "IT'S WAGGING ITS DISH",
                                       "IS THIS AN ANIMAL?", "SIX WHEEL DRIVE!", "IT SAMPLED MY SHOE",
                                       "DON'T ROLL OVER!", "GLAD IT CAME HOME"}),
        },
        {
            .slug = "martian",
            .title = "Martian",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 45min),
            .buildTicks = ToTicks(12h),
            .tokenPattern = TokenPattern("x_x|_x_"),
            .sayings = Sayings({"ZORP!", "GLEEP GLOP", "GREETINGS!", "I COME FOR SNACKS", "NICE PLANET",
                                "SO MUCH WATER!", "FUNNY EARTHLINGS", "WHERE'S MY SAUCER?"}),
            .visitorSayings = Sayings({"WE COME IN PEACE!", "LITTLE AND GREEN!", "WHO'S VISITING WHOM?",
                                       "IT'S TAKING NOTES", "NICE ANTENNAS!", "ZORP TO YOU TOO!"}),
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
            .sayings = Sayings({"SQUISH", "BOING-FLUMP", "PUFF!", "WOBBLE", "NO CAMPFIRES", "I'M A SOFTIE",
                                "LIGHTLY TOASTED", "IS THAT COCOA? EEK!"}),
            .visitorSayings = Sayings({"I WANT S'MORE!", "SO SWEET!", "DO NOT NIBBLE", "A LIVING PILLOW",
                                       "MY HANDS ARE STICKY", "SMELLS OF VANILLA"}),
        },
        {
            .slug = "marsten",
            .title = "Marsten",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(6h),
            .buildTicks = ToTicks(10h + 30min),
            .tokenPattern = TokenPattern("x_x_|___x"),
            .sayings = Sayings({"CHRRR!", "DOOK DOOK", "SLINK", "ZOOMIES IN ORBIT!", "WHO NEEDS PINES?", "TASTY CABLES",
                                "NINE, MARS-TEN!"}),
            .visitorSayings = Sayings({"A SPACE WEASEL!", "LONG AS A COMET", "WHERE'S MARS-NINE?",
                                       "IT CHEWED THE ROCKET", "WHAT A NEAT BIB!", "RED PLANET, RED FUR"}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateMars() {
    // The rate of 10 is a plain number and is not scaled by Config::COINS_PER_SPACECOIN as the
    // region's costs are. Changing that constant therefore shifts prices against income: doubling
    // it doubles the coin cost of the aircraft and of exploring while this rate stays at 10. The
    // awake increment for commons is not given, so the default applies.
    return {.region = MarsRegion(), .commonCoinsPerMinute = 10, .animals = MarsAnimals()};
}
