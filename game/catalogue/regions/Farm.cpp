/*
 * Supplies the Farm region as one table made of region settings, income and awake-time figures for
 * commons, and seven animals. CreateFarm is the way in: it takes the settings from one file-local
 * helper and the animals from the other, and returns everything by value. The helpers take no
 * arguments and keep no state, so repeated calls give equal but separate tables. A change to the
 * farm's balance or wording is made in the literals and needs no change to the control flow.
 */
#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

// Returns a new record on each call, so a caller may alter its copy without affecting later calls.
// The designated form works only while RegionData is an aggregate; giving that type a constructor
// of its own would break this function and its counterparts for the other regions.
RegionData FarmRegion() {
    // The glim cost is written out as 0 rather than left out, so it holds whatever default the
    // field has. The explore figures fit together evenly: 100 plus 190 steps of 10 gives 2000. In
    // each collidable rect the third number is twice the size of the first, as in -7 and 14, so a
    // box read as x, y, width, height is centred on x = 0. Keep that relation when resizing one.
    return {
        .slug = "Farm",
        .title = "Farm",
        .song = {"Music_Farm", 0.8f},
        .aircraft = {"balloon", "Hot Air Balloon", AircraftType::Balloon},
        .aircraftCost = 500,
        .aircraftGlimCost = 0,
        .baseExploreCost = 100,
        .exploreCostIncrement = 10,
        .maxExploreCost = 2000,
        .newspaperTitle = "The Farm Times",
        .newspaperPath = "farm",
        .newspaperAuthor = "Fay Farmer",
        .newspaperAuthPronoun = "she",
        .specialWord = "YOU",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x638E35),
            .buttonColor = QVColor::GetColorFromHex(0x66EE0F),
            .lightTextColor = QVColor::GetColorFromHex(0xE0F8D5),
            .whiteTextColor = QVColor::GetColorFromHex(0xEFFAEA),
            .collidables = {
                {.spritePath = "Region/Farm/colls/fence",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Farm/colls/haybale",
                 .rect = {-5, 0, 10, 10}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Farm/colls/pond",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Farm/colls/tree",
                 .rect = {-4, 0, 8, 4}, .offset = {0, 4}},
            },
        },
    };
}

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> FarmAnimals() {
    // Sheep, pig and rabbit all have four x marks in different shapes: "xxxx" is one row of four,
    // "xx|xx" two rows of two, and "x|x|x|x" four rows of one. Build times go down to 30s, so
    // ToTicks has to accept durations finer than a minute; chrono will not implicitly turn whole
    // seconds into whole minutes. Repeated sayings are separate entries, with "BAA!" listed three
    // times among the sheep's eight, and nothing here removes duplicates. The rabbit sets
    // waitMinTime to 0 explicitly instead of relying on the default.
    return {
        {
            .slug = "sheep",
            .title = "Sheep",
            .titlePlural = "Sheep",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(4min),
            .buildTicks = ToTicks(30s),
            .tokenPattern = TokenPattern("xxxx"),
            .sayings = Sayings({"BAA!", "BAA!", "BA!", "BAAH", "BAAAAH", "BLEE!", "BAA!", "BAA?"}),
            .visitorSayings = Sayings({"SHEEP!", "SHEEP!", "BAA!", "AWW", "SO CUTE", "SO PUFFY!", "FLUFFY!", "WOOLY!",
                                       "LET'S COUNT EM!"}),
        },
        {
            .slug = "pig",
            .title = "Pig",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(5min),
            .buildTicks = ToTicks(30s),
            .tokenPattern = TokenPattern("xx|xx"),
            .sayings = Sayings({"OINK!", "OINK!", "SQUEAL!", "OINK", "OINK?"}),
            .visitorSayings = Sayings({"PIGS!", "PIGS!", "OINK!", "THAT'LL DO!", "THEY'RE SO PINK!", "DELICIOUS!"}),
        },
        {
            .slug = "rabbit",
            .title = "Rabbit",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(15min),
            .buildTicks = ToTicks(30s),
            .tokenPattern = TokenPattern("x|x|x|x"),
            .hopperConfig = {.baseSpeed = 10, .jumpHeight = 4, .jumpDistance = 4, .waitMinTime = 0, .waitMaxTime = 1},
            .sayings = Sayings({"THUMP!", "THUMP THUMP!", "NIBBLE NIBBLE", "HOP!", "HIPPITY!", "HOPPITY!", "TWITCH",
                                "CARROT?", "I'M ALL EARS", "CLOVER O'CLOCK!", "WHO SAID LETTUCE?"}),
            .visitorSayings = Sayings({"BUNNIES!", "THAT WIGGLY NOSE!", "WEREN'T THERE TWO?", "POM-POM TAILS!",
                                       "MIND MY SALAD", "BET IT HEARD THAT", "NO TOP HAT NEEDED!"}),
        },
        {
            .slug = "horse",
            .title = "Horse",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 30min),
            .buildTicks = ToTicks(3min),
            .tokenPattern = TokenPattern("x|x|x"),
            .sayings = Sayings({"NEIGH!", "WHINNY!", "CLIP CLOP", "PBBBHHT", "HAY THERE!", "I VOTE NEIGH",
                                "GOT AN APPLE?"}),
            .visitorSayings = Sayings({"GIDDY UP!", "WHAT A MANE!", "SHOES IN BED?", "SUCH A STABLE JOB",
                                       "I ASKED FOR A PONY"}),
        },
        {
            .slug = "cow",
            .title = "Cow",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h),
            .buildTicks = ToTicks(5min),
            .tokenPattern = TokenPattern("xxx"),
            .sayings = Sayings({"MOO!", "MOOOO!", "MOOO", "MOO?", "MOO!!"}),
            .visitorSayings = Sayings({"COWS!", "COWS!", "MOO!", "MILK TIME!", "LET'S TIP EM!", "CAN I MILK ONE?",
                                       "MMMMILK!", "SMELLS EARTHY!"}),
        },
        {
            .slug = "unicorn",
            .title = "Unicorn",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(3h),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("x__|_xx"),
            .hopperConfig = {.baseSpeed = 40, .jumpHeight = 8, .jumpDistance = 20, .waitMaxTime = 5, .distMax = 70},
            .sayings = Sayings({"TA-DA!", "TWINKLE NEIGH!", "I BELIEVE IN YOU", "MIND THE HORN"}),
            .visitorSayings = Sayings({"I KNEW IT!", "THEY'RE REAL!", "IT SNEEZED GLITTER", "SMELLS LIKE CAKE",
                                       "PINCH ME!", "I MADE A WISH", "IT HAS A POINT", "RING TOSS, ANYONE?",
                                       "I'M SIX AGAIN!", "HORSE, BUT MORE!"}),
        },
        {
            .slug = "chicken",
            .title = "Chicken",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(3h + 30min),
            .buildTicks = ToTicks(4min),
            .tokenPattern = TokenPattern("__x|_x_|x__"),
            .sayings = Sayings({"CLUCK!", "BAWK!", "BOK BOK", "BA-GAWK!", "PECK PECK", "I CAME FIRST", "WHAT ROAD?",
                                "BRRRK?", "I MADE AN EGG!"}),
            .visitorSayings = Sayings({"CHICKENS!", "WHAT A STRUT!", "TINY DINOSAURS!", "NICE COMB!", "EGGS-QUISITE!",
                                       "THAT ONE'S THE BOSS", "IT'S WINGING IT"}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateFarm() {
    // Here commonAwakeIncrementTicks is set, and it must go through ToTicks like the awake times
    // in the animal list, because the field holds ticks and a bare 5 would mean five ticks, not
    // five minutes. It stands after the coin rate and before the animals to match the declaration
    // order of RegionTable.
    return {.region = FarmRegion(),
            .commonCoinsPerMinute = 3,
            .commonAwakeIncrementTicks = ToTicks(5min),
            .animals = FarmAnimals()};
}
