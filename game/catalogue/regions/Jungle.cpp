/*
 * Provides the Jungle region's table, pairing one settings record with seven animal entries.
 * CreateJungle drives it: the settings helper and the animal helper each return a finished value,
 * and the function adds the coin rate and the awake increment for commons. All the input is
 * literal, so the result is the same on every call and there is nothing to set up beforehand.
 * Field names are given throughout, which lets an entry leave out what it does not need and still
 * have every field initialised.
 */
#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

// Everything comes back by value, including the nested theme and its collidables, so the caller
// owns the whole record and no reference to a local is left behind. Slug and title happen to be
// the same text here, but they are two fields and can be changed separately.
RegionData JungleRegion() {
    // The aircraft has two prices in separate fields, 200'000 and a glim cost of 180; neither is
    // computed from the other, so rebalancing one leaves the other as it is. The maximum explore
    // cost equals the base plus 190 steps: 1000 + 190 * 100 = 20'000. Changing any of the three
    // numbers breaks that even fit. Colours are six-digit hex values, two digits to a channel, so
    // leading zeros within a pair matter.
    return {
        .slug = "Jungle",
        .title = "Jungle",
        .song = {"Music_Jungle", 0.5f},
        .aircraft = {"blimp", "Jungle Blimp", AircraftType::Blimp},
        .aircraftCost = 200'000,
        .aircraftGlimCost = 180,
        .baseExploreCost = 1000,
        .exploreCostIncrement = 100,
        .maxExploreCost = 20'000,
        .newspaperTitle = "Jungle Journal",
        .newspaperPath = "jungle",
        .newspaperAuthor = "Jasmine Ungle",
        .newspaperAuthPronoun = "she",
        .specialWord = "BUS",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x225814),
            .buttonColor = QVColor::GetColorFromHex(0x55E330),
            .lightTextColor = QVColor::GetColorFromHex(0xE0F8D5),
            .whiteTextColor = QVColor::GetColorFromHex(0xEEFAE8),
            .collidables = {
                {.spritePath = "Region/Jungle/colls/temple",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Jungle/colls/rock",
                 .rect = {-6, 0, 12, 6}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Jungle/colls/fern",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Jungle/colls/tree",
                 .rect = {-3, 0, 7, 4}, .offset = {0, 4}},
            },
        },
    };
}

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> JungleAnimals() {
    // The outer braces form an initializer_list, whose elements are const, so each AnimalData is
    // copied into the vector; a move-only field in that type would stop this from compiling. The
    // phoenix's frameSuffixes use bare digits, "1" and "2", and no separator is added here, so the
    // text is passed on exactly as written. Its pattern "x__|___|__x" has two x marks, with a
    // blank middle row that keeps them two rows apart. The tiger's "x_xx" is a single row, so it
    // has no | at all.
    return {
        {
            .slug = "monkey",
            .title = "Monkey",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(14min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("x_x_|_x_x"),
            .sayings = Sayings({"OOH OOH!", "AH AH AH!", "EEK EEK!", "BANANA?", "CATCH ME!", "YOU'VE GOT A FLEA",
                                "STRICTLY BUSINESS"}),
            .visitorSayings = Sayings({"IT HAS MY GLASSES!", "MONKEY SEE!", "MONKEY DO!", "I WANT A TAIL",
                                       "JUST LIKE MY KIDS", "WATCH THAT PEEL", "WHERE'S THE BARREL?", "CHEEKY!"}),
        },
        {
            .slug = "toucan",
            .title = "Toucan",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(8min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("_x|x_|_x|_x"),
            .sayings = Sayings({"KRRK!", "CROAK CROAK", "CLACK!", "TOSS ME A BERRY", "IT'S LIGHT, HONEST",
                                "OOPS, TIPPED OVER", "PAPAYA!"}),
            .visitorSayings = Sayings({"HALF BIRD, HALF BEAK", "IS THAT A BANANA?", "WHAT A BIG BILL!",
                                       "TOUCAN PLAY AT THAT", "WHO PAINTED IT?", "HOW DOES IT BALANCE?", "SO TROPICAL!",
                                       "IF ONE CAN'T, TOUCAN"}),
        },
        {
            .slug = "gorilla",
            .title = "Gorilla",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(22min),
            .buildTicks = ToTicks(30min),
            .tokenPattern = TokenPattern("x_x|x_x"),
            .sayings = Sayings({"HOO HOO HOO!", "POK POK POK!", "HMPH", "ARM DAY AGAIN", "PASS THE CELERY",
                                "I'M THINKING"}),
            .visitorSayings = Sayings({"ALL THAT FROM SALAD?", "DRUM SOLO!", "SUCH KIND EYES", "SILVER SUITS HIM",
                                       "OPEN THIS JAR?", "IT'S STUDYING US", "NICE KNUCKLES!"}),
        },
        {
            .slug = "panda",
            .title = "Panda",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 15min),
            .buildTicks = ToTicks(5h),
            .tokenPattern = TokenPattern("__x|x__|__x"),
            .sayings = Sayings({"CRONCH", "BAMBOO!", "MEEEH", "TUMBLE!", "FOURTH LUNCH!"}),
            .visitorSayings = Sayings({"IT ROLLED AWAY!", "LATE NIGHT, BUDDY?", "STILL CHEWING", "PANDAMONIUM!",
                                       "A BIG DUMPLING", "I'M BAMBOOZLED", "NO COLOR FILM NEEDED"}),
        },
        {
            .slug = "tiger",
            .title = "Tiger",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 45min),
            .buildTicks = ToTicks(6h),
            .tokenPattern = TokenPattern("x_xx"),
            .sayings = Sayings({"RAWR!", "GRROWL", "CHUFF CHUFF", "PROWL PROWL", "I AM TALL GRASS", "POOL PARTY?",
                                "IS THAT YARN?"}),
            .visitorSayings = Sayings({"STRIPES FOR DAYS!", "BURNING BRIGHT!", "GIANT TOE BEANS!", "A CAT THAT SWIMS?",
                                       "PSPSPS.. NEVER MIND", "EXTRA LARGE TABBY", "IT WAS THERE ALL DAY?"}),
        },
        {
            .slug = "phoenix",
            .title = "Phoenix",
            .titlePlural = "Phoenix",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(5h + 30min),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("x__|___|__x"),
            .frameSuffixes = {"", "1", "2"},
            .hopperConfig = {.baseSpeed = 20, .jumpHeight = 9, .jumpDistance = 20, .waitMaxTime = 5, .distMax = 70},
            .sayings = Sayings({"FWOOSH!", "CRACKLE", "KYAAA!", "I'M BACK!", "BIRTHDAY AGAIN!", "IS IT HOT IN HERE?",
                                "PARDON MY ASHES"}),
            .visitorSayings = Sayings({"THAT BIRD'S ON FIRE!", "IT'S MEANT TO BE", "GOT MARSHMALLOWS?",
                                       "WHAT A COMEBACK!", "MY EYEBROWS!", "SO TOASTY", "AN EARLY RISER",
                                       "500 AND LOOKS NEW"}),
        },
        {
            .slug = "lemur",
            .title = "Lemur",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(6h + 30min),
            .buildTicks = ToTicks(5h + 30min),
            .tokenPattern = TokenPattern("x_|_x|x_"),
            .sayings = Sayings({"WHOOP WHOOP!", "MEW!", "SIDEWAYS HOP!", "SUNBATHING", "TAILS UP!", "MANGO?",
                                "LADIES FIRST"}),
            .visitorSayings = Sayings({"COUNT THE RINGS!", "IS IT DOING YOGA?", "WHY SO SURPRISED?",
                                       "A TAIL LIKE A SOCK", "IT NEVER BLINKS", "WHAT A LEAP!", "A CUDDLE PUDDLE!",
                                       {"TOO MUCH COFFEE?", 0.2f}}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateJungle() {
    // Both the 15min increment here and the animals' own awake times are turned into ticks by the
    // same function, so they share a unit and can be combined directly. The increment belongs to
    // the table as a whole and is not stored in any animal entry. Leaving it out would still
    // compile and would quietly fall back to the default.
    return {.region = JungleRegion(),
            .commonCoinsPerMinute = 8,
            .commonAwakeIncrementTicks = ToTicks(15min),
            .animals = JungleAnimals()};
}
