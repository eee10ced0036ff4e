/*
 * Builds the data table of one region: its look and prices, and its seven animals. CreateSavanna
 * is the sole way in. It calls the two functions of the unnamed namespace and returns their
 * results by value in one RegionTable, so no state is shared and another call builds a fresh
 * table. The rows are plain aggregates with named fields. C++ wants those names in the order in
 * which the struct declares them, and a field that is left out takes its default.
 */
#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

// The slug is more than a name: RegionChipOf in ItemChips.cpp puts it into a picture path, here
// "Explore/Savanna/HatChipBG". Changing it, even its case, changes which pictures are asked for.
// The sprite paths of the collidables below spell the same word out by hand, so they do not follow
// a change of the slug.
RegionData SavannaRegion() {
    // Counted in whole increments from the base, 192 steps of 35 give 6970 and 193 give 7005, so
    // the maximum explore cost does not itself fall on a step. In each collidable's rect the first
    // number is minus half of the third, as with -7 and 14 or -5 and 10; change them together when
    // resizing one. Offset, anchor and shouldBeAtBack are named just where they differ from the
    // default, and the pond alone sets the last.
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
        .specialWord = "GET",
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

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> SavannaAnimals() {
    // The rows run from common to rarer animals. Times are chrono durations that ToTicks converts,
    // so 1h + 20min is 80 minutes, and in each row the build time is shorter than the awake time.
    // In a token pattern the pieces between the bars have equal lengths: "xx|x_" has two of two,
    // "x|x|x|x" four of one. Title variants appear just where needed, such as "an" for the
    // elephant or the short "Rhino". The slug may differ from the title, as "griffin" does from
    // "Gryphon". The rarity is a pointer to a shared object, not a copy.
    return {
        {
            .slug = "zebra",
            .title = "Zebra",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(25min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("_x_|x_x|_x_"),
            .sayings = Sayings({"KWA-HA!", "YIP YIP!", "HEE-HAW-ISH", "SNORT!", "STRIPES ARE IN", "I EARNED THESE",
                                "CROSS HERE!"}),
            .visitorSayings = Sayings({"PAJAMA HORSE!", "BLACK ON WHITE?", "WHITE ON BLACK!", "MY PHONE SCANNED IT",
                                       "IS THAT THE REFEREE?", "I'M GETTING DIZZY", "COMES IN COLOR?"}),
        },
        {
            .slug = "hippo",
            .title = "Hippo",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(8min),
            .buildTicks = ToTicks(5min),
            .tokenPattern = TokenPattern("x_x|___|x_x"),
            .sayings = Sayings({"HONK HONK!", "HRUMPH", "GLORP", "MORE MUD, PLEASE", "WHOLE MELON? YES."}),
            .visitorSayings = Sayings({"WHAT A YAWN!", "THE EARS WIGGLE!", "SO VERY ROUND", "BATH TIME, ALL DAY",
                                       "RIVER POTATO!", "HIP HIPPO HOORAY!"}),
        },
        {
            .slug = "giraffe",
            .title = "Giraffe",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(12min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("x|x|x|x"),
            .sayings = Sayings({"HMMMMM", "HELLO DOWN THERE!", "I CAN SEE YOUR CAR", "TOP LEAVES ARE BEST"}),
            .visitorSayings = Sayings({"IT KEEPS GOING!", "HOW'S THE WEATHER?", "THE TONGUE IS BLUE!",
                                       "I'LL KNIT A SCARF", "WON'T FIT MY PHOTO", "I LOOK UP TO YOU",
                                       "THOSE EYELASHES!"}),
        },
        {
            .slug = "lion",
            .title = "Lion",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 20min),
            .buildTicks = ToTicks(45min),
            .tokenPattern = TokenPattern("xxx"),
            .sayings = Sayings({"ROAR!", "ROOOAAAR!", "RRR..MEOW", "YOU MAY BOW", "GOOD MANE DAY", "KINGS NEED NAPS"}),
            .visitorSayings = Sayings({"YOUR MAJESTY!", "WHAT CONDITIONER?", "BIG KITTY!", "I FELT THAT ROAR",
                                       "BURSTING WITH PRIDE", "THE MANE EVENT!", "JUST LION AROUND",
                                       "WOULD IT LIKE A BOX?"}),
        },
        {
            .slug = "elephant",
            .title = "Elephant",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 55min),
            .buildTicks = ToTicks(1h),
            .tokenPattern = TokenPattern("xx|x_"),
            .sayings = Sayings({"TOOOOT!", "PAWOO!", "STOMP STOMP", "PEANUTS?", "I REMEMBER YOU", "WAS THAT A MOUSE?",
                                "SHOWER TIME!"}),
            .visitorSayings = Sayings({"PACKED ITS TRUNK!", "EARS LIKE SAILS!", "I GOT SPRAYED!", "WISE OLD WRINKLES",
                                       "SHOULD WE MENTION IT?", "IT KNOWS MY BIRTHDAY"}),
        },
        {
            .slug = "griffin",
            .title = "Gryphon",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(4h),
            .buildTicks = ToTicks(2h),
            .tokenPattern = TokenPattern("x_x|_x_"),
            .hopperConfig = {.baseSpeed = 20, .jumpHeight = 9, .jumpDistance = 20, .waitMaxTime = 5, .distMax = 70},
            .sayings = Sayings({"SKREE-ROAR!", "CAW! I MEAN ROAR!", "PURR-CHIRP", "GUARDING THE GOLD",
                                "NEST OR BASKET?"}),
            .visitorSayings = Sayings({"HALF EAGLE!", "HALF LION!", "IT'S ON MY CREST!", "BIRDSEED OR KIBBLE?",
                                       "DOES IT CHASE ITSELF?", "HOW DO YOU SPELL IT?", "WHAT A WINGSPAN!",
                                       "PAWS AND CLAWS!", "SO VERY NOBLE", "I FOUND A FEATHER!"}),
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
            .sayings = Sayings({"HUFF!", "SNORF!", "CHARGE!", "COMING THROUGH!", "WHO'S THAT BLUR?",
                                "MY HORN WON'T BEEP", "I'M SENSITIVE, REALLY"}),
            .visitorSayings = Sayings({"BUILT LIKE A TRUCK", "A STURDY UNICORN!", "NICE ARMOR!", "CASH OR CHARGE?",
                                       "A HERD IS A CRASH!", "IT NEEDS GLASSES", "TINY TAIL!", "GIVE IT ROOM",
                                       "THE GROUND SHOOK!", "WHAT A NOSE!"}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateSavanna() {
    // No animal row names its region, yet RegionChipOf follows animal->region, so that pointer has
    // to be filled in after this table is built and before a chip is made for one of these
    // animals. The vector copies its rows out of the braced list, so AnimalData has to stay
    // copyable.
    return {.region = SavannaRegion(), .commonCoinsPerMinute = 5, .animals = SavannaAnimals()};
}
