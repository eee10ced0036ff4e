/*
 * Assembles the Northern region from two literal tables, one for the region's own settings and one
 * for its seven animals. Control enters through the member function at the bottom, which calls
 * both file-local helpers and adds the coin rate. The helpers take no arguments and touch no
 * mutable state here, so the result is the same on each call. Text, prices, timings and sprite
 * paths are tied together only by these literals, so renaming something in one field does not
 * update the others.
 */
#include "game/catalogue/regions/AnimalRegions.h"

// clang-format off
namespace {

// The region's name is spelled out separately in slug, title, the music name, newspaperPath and
// the sprite paths, with different capitals in places: "Northern" in the slug and folders but
// "northern" in newspaperPath. The compiler checks none of these strings against each other, so a
// rename has to visit each one along with the assets it refers to.
RegionData NorthernRegion() {
    // Starting at 500 and adding 60 each time gives 9,980 after 158 steps and 10,040 after 159, so
    // the 10,000 maximum cuts the last step short. In the theme, whiteTextColor is lighter than
    // lightTextColor in each byte (0xEEFAE8 against 0xE0F8D5), so exchanging them would compile
    // but reverse their contrast. The collidables lean on defaults: rock gives no offset, while
    // pond and tree give no anchor, so a change to those defaults shifts these sprites. Pond alone
    // sets shouldBeAtBack.
    return {
        .slug = "Northern",
        .title = "Northern",
        .song = {"Music_Northern", 0.6f},
        .aircraft = {"largechopper", "North Chopper", AircraftType::LargeHeli},
        .aircraftCost = 25'000,
        .aircraftGlimCost = 120,
        .baseExploreCost = 500,
        .exploreCostIncrement = 60,
        .maxExploreCost = 10'000,
        .newspaperTitle = "Northern News",
        .newspaperPath = "northern",
        .newspaperAuthor = "Nevis North",
        .newspaperAuthPronoun = "he",
        .specialWord = "FUNKY",
        .theme = {
            .bgColor = QVColor::GetColorFromHex(0x59852D),
            .buttonColor = QVColor::GetColorFromHex(0x5DEC0B),
            .lightTextColor = QVColor::GetColorFromHex(0xE0F8D5),
            .whiteTextColor = QVColor::GetColorFromHex(0xEEFAE8),
            .collidables = {
                {.spritePath = "Region/Northern/colls/logs",
                 .rect = {-7, -2, 14, 8}, .offset = {0, 4}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Northern/colls/rock",
                 .rect = {-5, 0, 10, 10}, .anchor = {0.5f, 0.2f}},
                {.spritePath = "Region/Northern/colls/pond",
                 .rect = {-7, 0, 14, 12}, .offset = {0, -4}, .shouldBeAtBack = true},
                {.spritePath = "Region/Northern/colls/tree",
                 .rect = {-4, 0, 8, 4}, .offset = {0, 4}},
            },
        },
    };
}

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<AnimalData> NorthernAnimals() {
    // No row here gives a hopperConfig, so the seven animals share the default movement, and
    // changing that default affects this whole table. Build times step up by 1h between the Rares
    // (moose 2h, fox 3h), and Timeless otter sits between them at 2h + 30min, which reaches
    // ToTicks as 150 minutes. Sasquatch has the longest build at 12h, but otter has the longest
    // awake time at 5h + 30min. titlePlural is given for Moose, Foxes and Sasquatches, and
    // titleArticle for Otter, because these words need forms a plain "s" or "a" would not give.
    // Omitting one still compiles.
    return {
        {
            .slug = "bear",
            .title = "Bear",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(9min),
            .buildTicks = ToTicks(5min),
            .tokenPattern = TokenPattern("xx|_x|_x"),
            .sayings = Sayings({"GRRR!", "GRUMBLE", "HONEY?", "I SMELL A PICNIC", "GOOD SCRATCHY TREE",
                                "IS IT WINTER YET?", "FREE HUGS!"}),
            .visitorSayings = Sayings({"HIDE THE SANDWICHES", "JUST LIKE MY TEDDY!", "UNBEARABLY CUTE",
                                       "IT WAVED AT ME!", "BEAR FEET!", "STICKY PAWS", "LITTLE ROUND EARS!",
                                       "THAT ONE'S JUST RIGHT", "I'D SLEEP TILL MAY"}),
        },
        {
            .slug = "skunk",
            .title = "Skunk",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(17min),
            .buildTicks = ToTicks(10min),
            .tokenPattern = TokenPattern("_xx|xx_"),
            .sayings = Sayings({"PFFT", "SNIFF?", "EXCUSE ME", "WASN'T ME", "STAMP STAMP!", "DON'T STARTLE ME",
                                "IT'S MY COLOGNE", "WHERE'D EVERYONE GO?"}),
            .visitorSayings = Sayings({"PEE-YEW!", "STAY UPWIND", "NO SUDDEN MOVES", "RACING STRIPES!",
                                       "TAIL'S UP! RUN!", "GLAD I HAVE A COLD", "STINKIN' CUTE!", "GOT TOMATO JUICE?",
                                       "IT MAKES SCENTS"}),
        },
        {
            .slug = "beaver",
            .title = "Beaver",
            .rarity = &AnimalRarity::Common,
            .baseAwakeTicks = ToTicks(40min),
            .buildTicks = ToTicks(20min),
            .tokenPattern = TokenPattern("__x|xx_|__x"),
            .sayings = Sayings({"GNAW GNAW", "SLAP!", "TIMBER!", "BUSY BUSY BUSY", "DO I HEAR A LEAK?"}),
            .visitorSayings = Sayings({"WHAT AN ENGINEER!", "ORANGE TEETH!", "A WAFFLE FOR A TAIL", "IT ATE MY PENCIL",
                                       "DOES IT DO KITCHENS?", "LOVELY LODGE!"}),
        },
        {
            .slug = "moose",
            .title = "Moose",
            .titlePlural = "Moose",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 20min),
            .buildTicks = ToTicks(2h),
            .tokenPattern = TokenPattern("x_x|_x_"),
            .sayings = Sayings({"MWAAAH!", "HRONK", "POND SALAD!", "SORRY, EH", "DOORS ARE TRICKY"}),
            .visitorSayings = Sayings({"HANG YOUR COAT THERE", "IS IT MEESE?", "BIGGER THAN MY CAR", "ALL LEGS!",
                                       "WHAT A SCHNOZ!", "CHOCOLATE MOOSE!", "MOST AMOOSING", "DO THOSE GET RADIO?"}),
        },
        {
            .slug = "fox",
            .title = "Fox",
            .titlePlural = "Foxes",
            .rarity = &AnimalRarity::Rare,
            .baseAwakeTicks = ToTicks(1h + 50min),
            .buildTicks = ToTicks(3h),
            .tokenPattern = TokenPattern("xx_|__x"),
            .sayings = Sayings({"YIP!", "YAP YAP!", "POUNCE!", "HEHEHE", "WHO, ME?", "I HAVE A PLAN"}),
            .visitorSayings = Sayings({"SO SLY!", "MOSTLY TAIL!", "LITTLE BLACK SOCKS!", "IT'S UP TO SOMETHING",
                                       "DO THE FOXTROT!", "QUICK AND BROWN", "IT TOOK MY SHOE", "COUNT THE CHICKENS"}),
        },
        {
            .slug = "sasquatch",
            .title = "Sasquatch",
            .titlePlural = "Sasquatches",
            .rarity = &AnimalRarity::Mythical,
            .baseAwakeTicks = ToTicks(4h + 30min),
            .buildTicks = ToTicks(12h),
            .tokenPattern = TokenPattern("x|x"),
            .sayings = Sayings({"WHOOP!", "HRRRM", "KNOCK KNOCK", "NO PHOTOS", "YOU SAW NOTHING", "JUST A TALL HIKER",
                                "MY FEET ARE AVERAGE"}),
            .visitorSayings = Sayings({"BLURRY UP CLOSE TOO!", "THOSE FOOTPRINTS!", "NOBODY'LL BELIEVE ME",
                                       "LENS CAP WAS ON!", "IS THERE A ZIPPER?", "HIDE AND SEEK CHAMP", "FOUND YOU!",
                                       "AW, IT'S SHY", {"UNCLE MORRIS?", 0.1f}}),
        },
        {
            .slug = "otter",
            .title = "Otter",
            .titleArticle = "an",
            .rarity = &AnimalRarity::Timeless,
            .baseAwakeTicks = ToTicks(5h + 30min),
            .buildTicks = ToTicks(2h + 30min),
            .tokenPattern = TokenPattern("x_|xx"),
            .sayings = Sayings({"SQUEAK!", "CHIRRUP!", "SPLOOSH!", "WHEEE!", "THIS IS MY ROCK", "HOLD MY PAW",
                                "CLAM TIME!", "AGAIN! AGAIN!", "BELLY SLIDE!"}),
            .visitorSayings = Sayings({"THEY HOLD HANDS!", "OTTERLY PERFECT", "A WATER NOODLE!", "IT JUGGLES!",
                                       "WHAT WHISKERS!", "ITS TUMMY IS A TABLE", "LOOK, THE OTTER ONE!",
                                       "CAN I PLAY TOO?"}),
        },
    };
}

} // namespace
// clang-format on

RegionTable AnimalRegions::CreateNorthern() {
    // Calling this does the full construction work again, including each string list, token
    // pattern and tick conversion, so it suits setup code better than a per-frame path. The value
    // 6 goes into commonCoinsPerMinute next to the data it belongs with; it is independent of the
    // 500 to 10,000 explore price range, and changing one does not adjust the other.
    return {.region = NorthernRegion(), .commonCoinsPerMinute = 6, .animals = NorthernAnimals()};
}
