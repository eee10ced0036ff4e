/*
 * Supplies the Mountain region as data: a settings record, seven animals and a coin rate, returned
 * together as one RegionTable. The file-local helpers each build one part from literals, and the
 * member function at the end is the only way to reach them from elsewhere. No state survives a
 * call, so repeated calls give equal but separate tables. The animal rows refer to shared rarity
 * objects by address, and those objects must outlive any table that points to them.
 */
#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

// Prices are written directly in coins, with digit separators in the larger ones, so no Config
// constant is needed here. The record does not mention isSpaceRegion, numRegionsForTimeRewind or
// specialWord, which therefore keep the defaults RegionData declares; a change to those defaults
// changes this region without any edit here.
RegionData MountainRegion() {
    // Counting up from 2000 in steps of 300 does not land on the maximum: 193 steps give 59,900
    // and 194 give 60,200, so 60,000 is a real cap and not just the last step. Changing any of the
    // three prices moves that point. Among the collidables, the boulder is the odd one: its anchor
    // is {0, 0} and its rect starts near that corner at {-2, -2}, while the others centre
    // horizontally with x at minus half the width. A new sprite needs its rect and anchor chosen
    // as a pair.
    return {
        .slug = "Mountain",
        .title = "Mountain",
        .song = {"Music_Mountain", 0.5f},
        .aircraft = {"gondola", "Gondolacopter", AircraftType::Gondola},
        .aircraftCost = 750'000,
        .aircraftGlimCost = 300,
        .baseExploreCost = 2000,
        .exploreCostIncrement = 300,
        .maxExploreCost = 60'000,
        .newspaperTitle = "Mountain Mirror",
        .newspaperPath = "mountain",
        .newspaperAuthor = "Misty Moria",
        .newspaperAuthPronoun = "she",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x6A7D7A),
            .buttonColor = QVColor::GetColorFromHex(0x8AAF9C),
            .lightTextColor = QVColor::GetColorFromHex(0xF9FAFA),
            .whiteTextColor = QVColor::GetColorFromHex(0xFBFCFC),
            .collidables = {
                {.spritePath = "Region/Mountain/colls/bush",
                 .rect = {-7, -1, 14, 8}, .offset = {0, 1}, .anchor = {0.5f, 0}},
                {.spritePath = "Region/Mountain/colls/boulder",
                 .rect = {-2, -2, 20, 12}, .offset = {0, 1}, .anchor = {0, 0}},
                {.spritePath = "Region/Mountain/colls/tree",
                 .rect = {-5, -1, 10, 4}, .offset = {0, 1}, .anchor = {0.5f, 0}},
                {.spritePath = "Region/Mountain/colls/pond",
                 .rect = {-8, -1, 16, 16}, .offset = {0, 1}, .anchor = {0.5f, 0}, .shouldBeAtBack = true},
            },
        },
    };
}

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> MountainAnimals() {
    // Only goat and eagle supply a hopperConfig; the other five rows move with the defaults. Goat
    // sets waitMinTime to 2 but no waitMaxTime, so the other end of its wait comes from the hopper
    // struct and the two should be checked together. The three titles that begin with a vowel,
    // Elk, Eagle and Aatxe, set titleArticle to "an", and Elk also repeats itself as titlePlural.
    // Pika's 9h + 30min build is the midpoint of the Rare 9h and 10h, well below Aatxe's 24h. The
    // floats beside a few visitor lines, 0.05f for goat and 0.25f for pika, belong to those lines
    // alone.
    return {
        {
            .slug = "goat",
            .title = "Goat",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(11min),
            .buildTicks = ToTicks(15min),
            .tokenPattern = TokenPattern("x__|xxx"),
            .hopperConfig = {.baseSpeed = 30, .jumpHeight = 8, .jumpDistance = 15, .waitMinTime = 2},
            .sayings = Sayings({"MAAA!", "MEH-EH-EH", "BLEAT!", "IS THAT EDIBLE?", "HIGHER!", "JUST KIDDING"}),
            .visitorSayings = Sayings({"HOW'S IT UP THERE?", "IT ATE MY MAP", "NICE GOATEE!", "MAIL SLOT EYES!",
                                       "NO ROPES OR ANYTHING", "THINK OF THE KIDS!", {"GREATEST OF ALL TIME", 0.05f},
                                       {"IT GOT MY GOAT", 0.05f}, {"BEST NANNY WE'VE HAD", 0.05f}}),
        },
        {
            .slug = "cougar",
            .title = "Cougar",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(19min),
            .buildTicks = ToTicks(20min),
            .tokenPattern = TokenPattern("x__|_x_|x_x"),
            .sayings = Sayings({"MRRAOW!", "YOWL!", "PAD PAD PAD", "CALL ME PUMA", "THIS LEDGE IS MINE"}),
            .visitorSayings = Sayings({"PUMA? PANTHER?", "SO MANY NAMES!", "IT PURRS!", "WHAT A JUMP!",
                                       "A LION WITH A HAIRCUT", "NEVER HEARD IT COMING", "THAT TAIL'S A ROPE"}),
        },
        {
            .slug = "elk",
            .title = "Elk",
            .titlePlural = "Elk",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(26min),
            .buildTicks = ToTicks(25min),
            .tokenPattern = TokenPattern("x_x|_xx"),
            .sayings = Sayings({"EEEE-OOO!", "BUGLE!", "UH UH UH", "CLACK CLACK", "GREW THESE MYSELF", "NOT A MOOSE"}),
            .visitorSayings = Sayings({"IS A KETTLE BOILING?", "A TREE ON ITS HEAD!", "OH DEER!", "NEW ANTLERS YEARLY?",
                                       "TWELVE POINTS!", "ELKCELLENT!", "PALE PANTS!", "FIRST CHAIR BUGLE"}),
        },
        {
            .slug = "eagle",
            .title = "Eagle",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 40min),
            .buildTicks = ToTicks(10h),
            .tokenPattern = TokenPattern("x_|x_|_x"),
            .hopperConfig = {.baseSpeed = 15, .jumpHeight = 12, .jumpDistance = 30, .distMax = 70},
            .sayings = Sayings({"KEE-KEE-KEE!", "SCREEE!", "SOAR!", "I SPY A TROUT", "I'M NOT BALD",
                                "THIS IS MY SMILE"}),
            .visitorSayings = Sayings({"SO MAJESTIC!", "WHY THE FROWN?", "WHAT TALONS!", "IT CAN READ MY WATCH",
                                       "WHAT A PENTHOUSE!", "I FEEL LIKE SALUTING", "TWO UNDER PAR!"}),
        },
        {
            .slug = "coyote",
            .title = "Coyote",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 20min),
            .buildTicks = ToTicks(9h),
            .tokenPattern = TokenPattern("xx_|__x"),
            .sayings = Sayings({"YIP YIP YOOO!", "AROO-ROO!", "YAP!", "SING ALONG!", "IT'S JUST TWO OF US",
                                "WANT TO SEE A TRICK?"}),
            .visitorSayings = Sayings({"SCRUFFY!", "CHOIR AT MIDNIGHT", "WHAT A TRICKSTER", "KY-OAT OR KY-OH-TEE?",
                                       "PALS WITH A BADGER", "A WOLF ON A BUDGET"}),
        },
        {
            .slug = "aatxe",
            .title = "Aatxe",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(5h),
            .buildTicks = ToTicks(24h),
            .tokenPattern = TokenPattern("__x|x__"),
            .sayings = Sayings({"MROOOO!", "SNORT SNORT", "STORM'S COMING", "BE GOOD, NOW", "I MISS MY CAVE",
                                "SAY AH-CHEH"}),
            .visitorSayings = Sayings({"HOW DO YOU SAY IT?", "SO VERY RED!", "WASN'T IT A MAN?", "I'VE BEEN GOOD!",
                                       "WAS THAT THUNDER?", "FIRST IN THE ALPHABET"}),
        },
        {
            .slug = "pika",
            .title = "Pika",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(6h + 30min),
            .buildTicks = ToTicks(9h + 30min),
            .tokenPattern = TokenPattern("x_x|__x"),
            .sayings = Sayings({"EEP! EEP!", "MEEP!", "HAY DAY!", "FLOWERS FOR ME", "MY ROCK!", "SMALL BUT LOUD",
                                "MUST. DRY. GRASS."}),
            .visitorSayings = Sayings({"A FURRY POTATO!", "IT BROUGHT A BOUQUET", "WHERE'S THE TAIL?", "A SQUEAKY TOY!",
                                       "THE BUNNY'S COUSIN", "TINY HAYSTACKS!", "PIKA-BOO!",
                                       {"I HAVE A PIKA-TURE", 0.25f}}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateMountain() {
    // Both helpers return temporaries that initialise the members directly, so the finished
    // RegionTable owns its contents and keeps no link to this function's locals. Naming the
    // members guards against mixing up the parts, but they still have to appear in declaration
    // order: region, commonCoinsPerMinute, animals. The rate of 12 lives here and not in
    // MountainRegion, so tuning income means editing this line and tuning prices means editing the
    // record.
    return {.region = MountainRegion(), .commonCoinsPerMinute = 12, .animals = MountainAnimals()};
}
