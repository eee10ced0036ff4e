/*
 * Defines the Outback region's settings and its seven animals, then packs them with a coin rate
 * into one RegionTable. The two builders are hidden in an unnamed namespace, so their names cannot
 * clash at link time and the exported member function is the sole route to them. Both return
 * complete values, which leaves the caller owning the result and nothing to initialise beforehand.
 * Build times are short throughout, from 5 to 30 minutes, while awake times still reach 4 hours.
 */
#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

// A member not named in the list is still initialised, from its declared default, so leaving out
// isSpaceRegion or numRegionsForTimeRewind is well defined and leaves no indeterminate value. The
// same holds one level down, in the theme and in each collidable. Misspelling a member name is a
// compile error, whereas forgetting one passes, so a newly added RegionData field needs a
// deliberate look at this record.
RegionData OutbackRegion() {
    // The explore price range is 150 to 4000 in steps of 20. The 3850 between the ends is 192.5
    // steps: step 192 reaches 3,990 and step 193 would reach 4,010, so the maximum trims the final
    // increase to 10. In the collidables, mud is the one marked shouldBeAtBack and has a negative
    // y offset of -4, whereas bush and tree use +4 and rock leaves its offset at the default. Each
    // rect's x is minus half its width, such as -8 with 16 for rock, which keeps the area centred
    // on the sprite's origin.
    return {
        .slug = "Outback",
        .title = "Outback",
        .song = {"Music_Outback", 0.6f},
        .aircraft = {"ultralight", "OutHopper", AircraftType::Ultralight},
        .aircraftCost = 1000,
        .aircraftGlimCost = 60,
        .baseExploreCost = 150,
        .exploreCostIncrement = 20,
        .maxExploreCost = 4000,
        .newspaperTitle = "Outback Observer",
        .newspaperPath = "outback",
        .newspaperAuthor = "Sydney Bruce",
        .newspaperAuthPronoun = "she",
        .specialWord = "WILL",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0xC28F52),
            .buttonColor = QVColor::GetColorFromHex(0xF69826),
            .lightTextColor = QVColor::GetColorFromHex(0xF5F0E6),
            .whiteTextColor = QVColor::GetColorFromHex(0xFDFCFA),
            .collidables = {
                {.spritePath = "Region/Outback/colls/bush",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Outback/colls/rock",
                 .rect = {-8, 0, 16, 10}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Outback/colls/mud",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Outback/colls/tree",
                 .rect = {-5, 0, 10, 3}, .offset = {0, 4}},
            },
        },
    };
}

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> OutbackAnimals() {
    // Four rows adjust movement, and crocodile changes a single value, .jumpHeight = 1, so its
    // speed and distances follow the hopper defaults. Token patterns split into bar-separated
    // groups, and within a pattern the groups have equal length: kangaroo's "x___|_x__|__x_|___x"
    // is four groups of four, crocodile's "xxxx" a single group. Keep that width when editing,
    // blanks included. Rare builds are 9 and 11 minutes, with Timeless echidna between them at 10
    // and Mythical tiddalik longest at 30. Echidna needs titleArticle "an"; Platypus repeats its
    // title as the plural.
    return {
        {
            .slug = "kangaroo",
            .title = "Kangaroo",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(18min),
            .buildTicks = ToTicks(5min),
            .tokenPattern = TokenPattern("x___|_x__|__x_|___x"),
            .hopperConfig = {.baseSpeed = 30, .jumpHeight = 5, .jumpDistance = 15, .waitMaxTime = 5, .distMax = 70},
            .sayings = Sayings({"BOING!", "BOING BOING!", "G'DAY!", "TCH TCH", "WHERE ARE MY KEYS?", "SIT STILL, JOEY",
                                "NO REVERSE GEAR!"}),
            .visitorSayings = Sayings({"ROOS!", "IT HAS POCKETS!", "I SEE A JOEY!", "WHAT SHOE SIZE?", "SPRING-LOADED!",
                                       "MY NECK IS TIRED", "THE TAIL'S A STOOL!"}),
        },
        {
            .slug = "platypus",
            .title = "Platypus",
            .titlePlural = "Platypus",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(9min),
            .buildTicks = ToTicks(6min),
            .tokenPattern = TokenPattern("xx_|_xx"),
            .sayings = Sayings({"PRRRR", "SPLISH!", "NOT A DUCK", "PUT IT ON MY BILL", "YES, I'M REAL"}),
            .visitorSayings = Sayings({"DUCK? BEAVER?", "IT LAYS EGGS?!", "A BIT OF EVERYTHING", "WHO DESIGNED THIS?",
                                       "PLATYPI? PLATYPODES?", "PERFECT. NO NOTES."}),
        },
        {
            .slug = "crocodile",
            .title = "Crocodile",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(5min),
            .buildTicks = ToTicks(7min),
            .tokenPattern = TokenPattern("xxxx"),
            .hopperConfig = {.jumpHeight = 1},
            .sayings = Sayings({"SNAP!", "CHOMP", "HSSSS", "I AM A LOG", "COME FOR A SWIM!", "ANYONE GOT FLOSS?"}),
            .visitorSayings = Sayings({"THAT LOG BLINKED", "WHAT A SMILE!", "IN A WHILE!", "ARE THOSE TEARS REAL?",
                                       "SNAPPY DRESSER!", "HERE IS CLOSE ENOUGH"}),
        },
        {
            .slug = "koala",
            .title = "Koala",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 25min),
            .buildTicks = ToTicks(9min),
            .tokenPattern = TokenPattern("xx|_x"),
            .sayings = Sayings({"MUNCH", "GRUNT", "LEAF, PLEASE", "NOT A BEAR", "IS IT NAP TIME?", "HUG A TREE!",
                                "UP SINCE NOON.."}),
            .visitorSayings = Sayings({"FUZZY EARS!", "A BIT CLINGY", "SMELLS OF COUGH DROPS", "IT MOVED! I SAW IT!",
                                       "FULLY KOALAFIED", "MY DREAM JOB"}),
        },
        {
            .slug = "cockatoo",
            .title = "Cockatoo",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 45min),
            .buildTicks = ToTicks(11min),
            .tokenPattern = TokenPattern("x_|_x|_x"),
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 12, .jumpDistance = 30, .waitMaxTime = 5, .distMax = 70},
            .sayings = Sayings({"SQUAWK!", "HELLO!", "HELLO! HELLO!", "SKREEE!", "WHO'S PRETTY? ME!", "CREST UP!",
                                "THIS IS MY QUIET", "RING RING!"}),
            .visitorSayings = Sayings({"WHAT A HAIRDO!", "IT SAID MY NAME!", "STOP COPYING ME!", "INDOOR VOICE, PLEASE",
                                       "IT'S GOT RHYTHM!", "WAS THAT MY PHONE?", "COCKA-THREE!", "PUNK PARROT!"}),
        },
        {
            .slug = "tiddalik",
            .title = "Tiddalik",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(3h + 30min),
            .buildTicks = ToTicks(30min),
            .tokenPattern = TokenPattern("_x_|x_x"),
            .hopperConfig = {.baseSpeed = 40, .jumpHeight = 6, .jumpDistance = 10, .waitMaxTime = 3, .distMax = 70},
            .sayings = Sayings({"GLUG GLUG", "RIBBIT!", "SLOSH", "STILL THIRSTY", "DON'T MAKE ME LAUGH", "BLURP!"}),
            .visitorSayings = Sayings({"THAT'S A BIG FROG", "WHERE'D THE LAKE GO?", "TELL IT A JOKE!",
                                       "HIDE YOUR LEMONADE", "I HEAR SLOSHING", "SAVE SOME FOR US!", "SO WELL HYDRATED",
                                       "BRING AN UMBRELLA", "FETCH A DANCING EEL!"}),
        },
        {
            .slug = "echidna",
            .title = "Echidna",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(4h),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("__x|xx_"),
            .sayings = Sayings({"SNUFFLE", "SLURP!", "ANTS?", "DIG DIG DIG", "CAREFUL HUGS ONLY", "I'M A BALL NOW",
                                "SNIFF SNORF"}),
            .visitorSayings = Sayings({"A WALKING HAIRBRUSH!", "LOOKING SHARP!", "WHAT A SNOOT!", "BABIES ARE PUGGLES!",
                                       "HOLD MY BALLOON", "THAT TONGUE!", "TAKE IT ON PICNICS", "SOFT ON THE INSIDE"}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateOutback() {
    // The returned object is built in place in the caller's storage, so returning this large table
    // by value adds no copy of the whole. Inside OutbackAnimals, however, the vector is filled
    // from an initializer list, whose elements are const and are therefore copied, so AnimalData
    // must stay copyable. The coin rate of 4 is set here, apart from the prices in OutbackRegion.
    return {.region = OutbackRegion(), .commonCoinsPerMinute = 4, .animals = OutbackAnimals()};
}
