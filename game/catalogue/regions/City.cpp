/*
 * Supplies the City region as plain data: one function builds the region's own settings, another
 * its animals, and `CreateCity` joins them into a `RegionTable`. Nothing is cached, so each call
 * builds a fresh table that belongs to the caller. The two helpers sit in an unnamed namespace,
 * which keeps their names from clashing with those of other source files. Times are written as
 * chrono literals and turned into ticks by `ToTicks`, at ten million ticks a second.
 */
#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

// Designated initializers have to follow the order in which the struct declares its fields, so a
// new setting goes where `RegionData` has it, not simply at the end. A field left out takes its
// default. The aircraft carries two prices, 600'000 and 270 glim, and they are independent
// numbers: changing one does not adjust the other. The explore costs belong together as well: from
// the base of 1750 to the maximum of 50'000 is 48'250, exactly 193 increments of 250.
RegionData CityRegion() {
    // Among the collidables, the street lamp and the stop light name a type, while the hydrant and
    // the trash can rely on the default. The lamp is also the one with a horizontal anchor of 0
    // instead of 0.5, and its rect starts at -2 instead of -5, so anchor and rect need to be
    // changed with each other in mind.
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

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> CityAnimals() {
    // Grouped by rarity: three Common, two Rare, then one Mythical and one Timeless. The slug is
    // also the key by which `Hatter` finds hat anchors, so renaming one without its row there
    // loses them. `ToTicks` takes whole seconds, to which minutes and hours convert without loss:
    // 28min is 1680 seconds or 16'800'000'000 ticks, too many for a 32-bit int, and 1h + 55min is
    // 6900 seconds. Within a token pattern, the parts between bars are equally long. Sayings may
    // mix bare texts with pairs of a text and a number.
    return {
        {
            .slug = "raccoon",
            .title = "Raccoon",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(28min),
            .buildTicks = ToTicks(25min),
            .tokenPattern = TokenPattern("x_x_|x__x"),
            .sayings = Sayings({"CHITTER", "RUMMAGE RUMMAGE", "OOH, TRASH!", "YOU DONE WITH THAT?", "WASH WASH WASH",
                                "I HAVE AN ALIBI"}),
            .visitorSayings = Sayings({"LITTLE BANDITS!", "TINY HANDS!", "SO THAT'S WHO DID IT", "IT WASHES ITS LUNCH",
                                       "NICE DISGUISE", "CHECK YOUR POCKETS", {"THAT'S MY TRASH CAN!", 0.25f},
                                       {"IT PICKED THE LOCK", 0.25f}, {"THREE IN ONE COAT?", 0.1f}}),
        },
        {
            .slug = "pigeon",
            .title = "Pigeon",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(17min),
            .buildTicks = ToTicks(20min),
            .tokenPattern = TokenPattern("x__|_x_|_xx"),
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 12, .jumpDistance = 30, .waitMaxTime = 5, .distMax = 70},
            .sayings = Sayings({"COO!", "COO COO", "PRRROO", "CRUMBS?", "BOB BOB BOB", "SEEN ANY STATUES?",
                                "I'M WALKING HERE"}),
            .visitorSayings = Sayings({"I PAID TO SEE THESE?", "SHIMMERY NECK!", "GUARD YOUR FRIES",
                                       "A DOVE IN A GRAY SUIT", "IT AGREES WITH ME", "VERY COO", "ANY MAIL FOR ME?",
                                       {"I JUST WASHED MY CAR", 0.1f}, {"THAT ONE TAKES MY BUS", 0.1f},
                                       {"WHERE ARE THE BABIES?", 0.1f}, {"THEY SAY THAT'S LUCKY", 0.1f}}),
        },
        {
            .slug = "rat",
            .title = "Rat",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(10min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("xx__|_x_x"),
            .sayings = Sayings({"SQUEAK SQUEAK!", "EEP!", "SCURRY!", "PIZZA?", "I KNOW A SHORTCUT", "I QUIT THE RACE"}),
            .visitorSayings = Sayings({"OH, RATS!", "CUTER THAN I THOUGHT", "SPAGHETTI TAIL!", "IT SOLVED THE MAZE",
                                       "SAY CHEESE!", "CLEANER THAN MY SON", "THAT'S A WHOLE SLICE", "PINK LITTLE TOES",
                                       "WE MET ON THE SUBWAY"}),
        },
        {
            .slug = "squirrel",
            .title = "Squirrel",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 55min),
            .buildTicks = ToTicks(10h),
            .tokenPattern = TokenPattern("__x|x__|_x_"),
            .sayings = Sayings({"CHK CHK CHK!", "ACORN!", "WHERE'D I BURY IT?", "LEFT! NO, RIGHT!", "FREEZE!",
                                "OOPS, GREW AN OAK", "NUTS!"}),
            .visitorSayings = Sayings({"AS I WAS SAY- OOH!", "BRIGHT-EYED!", "BUSHY-TAILED!", "MY BIRD FEEDER!",
                                       "SAVES MORE THAN I DO", "MY DOG WOULD FAINT", "DOWN HEAD FIRST!"}),
        },
        {
            .slug = "opossum",
            .title = "Opossum",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 10min),
            .buildTicks = ToTicks(8h),
            .tokenPattern = TokenPattern("x__|x_x"),
            .sayings = Sayings({"HSSK!", "AAAAAA", "FLOP", "I'M NOT HERE", "ARE THEY GONE?", "ALL ABOARD, KIDS"}),
            .visitorSayings = Sayings({"IS IT OKAY?", "IT'S ONLY ACTING", "GIVE IT AN AWARD!", "IT PEEKED!",
                                       "FIFTY TEETH, ONE GRIN", "IS THE O SILENT?", "WHAT AN ODD CAT",
                                       "ANYTHING'S POSSUMBLE"}),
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
            .sayings = Sayings({"BLUB", "DRIP DRIP", "GURGLE", "ECHO! ..ECHO!", "BRIGHT UP HERE", "HOME SWEET DRAIN",
                                "GO WITH THE FLOW", "I FOUND YOUR RING"}),
            .visitorSayings = Sayings({"THE RUMORS WERE TRUE", "A MANHOLE WITH LEGS!", "IT NEEDS A BATH",
                                       "SHELLDON? IS IT YOU?", "IT GLOWS A LITTLE", "KNOWS EVERY PIPE",
                                       "CHEAP RENT DOWN THERE", "MY PLUMBER SAW ONE"}),
        },
        {
            .slug = "chipmunk",
            .title = "Chipmunk",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(7h),
            .buildTicks = ToTicks(9h),
            .tokenPattern = TokenPattern("_x__|x__x"),
            .sayings = Sayings({"CHIP!", "CHIP CHIP!", "MMF MFF!", "ROOM FOR ONE MORE", "WHAT SEEDS?", "ZIP!",
                                "SNACKS FOR LATER", "THTUFFED!"}),
            .visitorSayings = Sayings({"THOSE CHEEKS!", "POCKET SIZED!", "GO-FASTER STRIPES", "A FACE FULL OF LUNCH",
                                       "BLINK AND IT'S GONE", "ELEVEN PEANUTS!", "SQUIRREL, BUT LESS",
                                       "IT LIVES IN MY WALL", "CHEW FIRST, DEAR", {"ME AT THE BUFFET", 0.2f},
                                       {"WHERE'S MY TRAIL MIX?", 0.2f}, {"CHIP, BUT NO DIP?", 0.2f},
                                       {"NEVER NEEDS A BAG", 0.2f}}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateCity() {
    // `commonAwakeIncrementTicks` is left out, so City uses the default of ten minutes, or
    // 6'000'000'000 ticks. To give it another value, name it between `commonCoinsPerMinute` and
    // `animals`, because the initializers must keep the order of `RegionTable`. The coin rate of
    // 11 is set for the region as a whole; the animals' own entries carry no rate, and
    // `AnimalPedia` works out what is not written here.
    return {.region = CityRegion(), .commonCoinsPerMinute = 11, .animals = CityAnimals()};
}
