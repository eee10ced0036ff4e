/*
 * Builds the catalogue data for the Jurassic region: its prices, theme and newspaper details, plus
 * a list of seven animals. Control enters at CreateDinos, which calls one helper for the region
 * record and another for the animal list, then joins the results with an income rate. The helpers
 * sit in an unnamed namespace, so they can be called only from here and cannot clash with the
 * helpers of another region. Nothing is cached: each call builds the values again, and neither
 * helper depends on the other having run.
 */
#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

// The slug and the title are independent, "Dino" against "Jurassic". The slug's text turns up
// again in the song name and the four sprite paths, and in lower case as the newspaper path, but
// these are separate literals. Changing the slug here therefore changes none of the others.
RegionData DinoRegion() {
    // Designated initialisers must follow the order in which RegionData declares its fields, so a
    // line moved out of place stops the build. A field left out takes its default, as offset does
    // for the meteor and anchor does for the pond and the tree. The quote marks in the costs only
    // separate digits: 25'000 is 1250 plus 190 steps of 125.
    return {
        .slug = "Dino",
        .title = "Jurassic",
        .song = {"Music_Dino", 0.4f},
        .aircraft = {"warper", "Time Machine", AircraftType::Warper},
        .aircraftCost = 300'000,
        .aircraftGlimCost = 210,
        .baseExploreCost = 1250,
        .exploreCostIncrement = 125,
        .maxExploreCost = 25'000,
        .newspaperTitle = "The Dino Dispatch",
        .newspaperPath = "dino",
        .newspaperAuthor = "Rex Fossilby",
        .newspaperAuthPronoun = "he",
        .specialWord = "TAP",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x2F0E05),
            .buttonColor = QVColor::GetColorFromHex(0xAE3510),
            .lightTextColor = QVColor::GetColorFromHex(0xE78B6F),
            .whiteTextColor = QVColor::GetColorFromHex(0xF8D4C9),
            .collidables = {
                {.spritePath = "Region/Dino/colls/volcano",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Dino/colls/meteor",
                 .rect = {-5, 0, 12, 5}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Dino/colls/pond",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Dino/colls/tree",
                 .rect = {-4, 0, 8, 4}, .offset = {0, 4}},
            },
        },
    };
}

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> DinoAnimals() {
    // The rows run three Common, two Rare, one Mythical, one Timeless, and the vector keeps that
    // order. A token pattern is written row by row with | between rows of equal width:
    // "x__|_xx|_x_" is three rows of three holding 1 + 2 + 1 = 4 x marks. The middle row of
    // "x_|__|xx" has no x, yet it must stay, because without it the pattern would shrink from
    // three rows to two. Durations are added before conversion, so 1h + 50min reaches ToTicks as
    // 110 minutes.
    return {
        {
            .slug = "diplodocus",
            .title = "Diplodocus",
            .titlePlural = "Diplodocuses",
            .titleShort = "Diplo",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(10min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("x__|_xx|_x_"),
            .sayings = Sayings({"HROOOO", "THOOM THOOM", "FERNS!", "WHERE DO I END?", "MIND MY TAIL",
                                "STILL SWALLOWING", "TREETOPS! YUM!"}),
            .visitorSayings = Sayings({"SO LOOOONG!", "CAN I SLIDE DOWN?", "THREE BUSES, EASILY", "MEET ME AT THE TAIL",
                                       "TINY LITTLE HEAD!", "GIRAFFES, TAKE NOTES", "VERY DIPLOMATIC"}),
        },
        {
            .slug = "stegosaurus",
            .title = "Stegosaurus",
            .titlePlural = "Stegosaurus",
            .titleShort = "Stego",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(16min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("_xx_|x__x"),
            .sayings = Sayings({"HURRR", "CLATTER", "SWISH!", "I HAD A THOUGHT!", "NO, IT'S GONE", "MOSS IS NICE",
                                "LOTS ON MY PLATES"}),
            .visitorSayings = Sayings({"A WALKING DISH RACK", "SOLAR PANELS?", "WATCH THE SPIKES!",
                                       "WALNUT-SIZED IDEAS", "MY LUNCHBOX DINO!", "NO PIGGYBACKS, THEN",
                                       "IT'S DOING ITS BEST"}),
        },
        {
            .slug = "velociraptor",
            .title = "Raptor",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(27min),
            .buildTicks = ToTicks(25min),
            .tokenPattern = TokenPattern("xx_|_x_|__x"),
            .hopperConfig = {.baseSpeed = 30, .jumpHeight = 4, .jumpDistance = 8, .waitMaxTime = 3, .distMax = 50},
            .sayings = Sayings({"SKREEK!", "TIK TIK TIK", "ZOOM!", "HISSS!", "RACE YOU!", "I'M BASICALLY A BIRD",
                                "LOOK BEHIND YOU"}),
            .visitorSayings = Sayings({"SO FAST!", "AN ANGRY TURKEY!", "IS THE GATE LOCKED?", "TRIM THOSE TOENAILS",
                                       "IT DID MY CROSSWORD"}),
        },
        {
            .slug = "trex",
            .title = "T. Rex",
            .titlePlural = "T. Rex",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 50min),
            .buildTicks = ToTicks(12h),
            .tokenPattern = TokenPattern("x_|__|xx"),
            .sayings = Sayings({"RRROOOAAR!", "STOMP!", "CAN'T REACH!", "HIGH FIVE? PLEASE?", "MY NOSE ITCHES",
                                "ROAR MEANS HELLO"}),
            .visitorSayings = Sayings({"THOSE LITTLE ARMS!", "TEETH LIKE BANANAS", "IT'S TRYING TO CLAP",
                                       "ALL HAIL THE KING!", "BETTER WITH SKIN ON", "SOMEONE HUG IT"}),
        },
        {
            .slug = "triceratops",
            .title = "Triceratops",
            .titlePlural = "Triceratops",
            .titleShort = "Tricera",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 10min),
            .buildTicks = ToTicks(8h),
            .tokenPattern = TokenPattern("x__|__x|x__"),
            .sayings = Sayings({"GRONK!", "SNORRT", "ONE, TWO, THREE!", "LIKE MY COLLAR?", "TRIPLE BOOP!",
                                "TOPS, THAT'S ME"}),
            .visitorSayings = Sayings({"TWO SPARE HORNS!", "ALL THE FRILLS!", "IT HAS A BEAK?", "HOLDS THREE DONUTS",
                                       "TRY, CERATOPS, TRY!", "A FANCY RHINO"}),
        },
        {
            .slug = "dragon",
            .title = "Dragon",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(4h + 15min),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("x__|__x"),
            .hopperConfig = {.baseSpeed = 25, .jumpHeight = 8, .jumpDistance = 16, .waitMaxTime = 5, .distMax = 70},
            .sayings = Sayings({"FWOOOM!", "RAAARGH!", "HIC! ..SORRY", "MY COINS. MINE.", "ANY KNIGHTS TODAY?",
                                "TOAST, ANYONE?"}),
            .visitorSayings = Sayings({"HERE BE DRAGONS!", "THAT'S NO DINOSAUR", "MY CORN JUST POPPED", "SHINY SCALES!",
                                       "IT BLEW A SMOKE RING", "NEEDS A MINT", "BAD AT BIRTHDAY CAKE"}),
        },
        {
            .slug = "ankylosaurus",
            .title = "Ankylo",
            .titlePlural = "Ankylos",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(6h + 30min),
            .buildTicks = ToTicks(10h),
            .tokenPattern = TokenPattern("__x|x_x"),
            .sayings = Sayings({"CLONK!", "THWACK!", "HRRNK", "JOIN THE CLUB", "DIDN'T FEEL A THING", "SORRY, I WAGGED",
                                "SAFETY FIRST", "TRUNDLE TRUNDLE"}),
            .visitorSayings = Sayings({"A GIANT PINECONE!", "EVEN ARMORED EYELIDS", "DON'T MAKE IT WAG",
                                       "GOOD AT CROQUET?", "LOW AND BUMPY", "IS IT TICKLISH?", "NATURE'S BULLDOZER"}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateDinos() {
    // The braces are evaluated left to right, so the region is built before the animals, though
    // neither helper reads anything the other writes. commonCoinsPerMinute has to stay between the
    // two because designators follow declaration order. commonAwakeIncrementTicks is not set here
    // and keeps the default that RegionTable gives it.
    return {.region = DinoRegion(), .commonCoinsPerMinute = 9, .animals = DinoAnimals()};
}
