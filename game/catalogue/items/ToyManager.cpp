/*
 * Builds the toy catalogue from a fixed table and decides whether the ball shop is open. `Setup`
 * stores pointers into the table, which stays in place until the program ends, so they remain
 * valid and can be compared by address. `Init` does not use the catalogue; it reads the animal
 * count from `GameState::vivarData` and writes to `GameState::playerData`, so both must exist by
 * then.
 */
#include "game/catalogue/items/ToyManager.h"

#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/VivarData.h"

namespace {

// clang-format off
const ToyData TOYS[] = {
    {.name = "BasketBall", .character = 't', .title = "Basketball", .glimCost = 5, .coinCost = 100'000,
     .description = "A basketball.\nYour animals will love it!",
     .useBallOverlay = true},
    {.name = "Baseball", .character = 'a', .title = "Baseball", .glimCost = 8, .coinCost = 200'000,
     .description = "A baseball.\nThrow it! Hit it!\nUm, run the bases?",
     .useBallOverlay = true},
    {.name = "SoccerBall", .character = 'o', .title = "Soccer Ball", .glimCost = 10, .coinCost = 250'000,
     .description = "A soccer ball.\nFootball! Soccer! Fun!",
     .useBallOverlay = true},
    {.name = "FlyingDisc", .character = 'f', .title = "Flying Disc", .glimCost = 15, .coinCost = 350'000,
     .description = "Want to throw the ol'\nflying disc around?\nYour animals do!",
     .flipbookFrames = {"Toys/Disc_0", "Toys/Disc_1", "Toys/Disc_2", "Toys/Disc_3"},
     .animFrameTime = 0.05f, .shouldRotate = false, .minFlightTime = 2, .maxFlightTime = 3.5f, .shadowOffsetY = 2},
    {.name = "BeachBall", .character = 'b', .title = "Beach Ball", .glimCost = 25, .coinCost = 500'000,
     .description = "It's beachy! It's bally!\nIt's a beachy bally!",
     .useBallOverlay = true},
    {.name = "Football", .character = 'F', .title = "Football", .glimCost = 35, .coinCost = 750'000,
     .description = "American football, that is.\nThrow it! Kick it!\nNo tackling, though.",
     .flipbookFrames = {"Toys/Football_1", "Toys/Football_2", "Toys/Football_3", "Toys/Football_4",
                        "Toys/Football_0", "Toys/Football_0", "Toys/Football_0", "Toys/Football_0"},
     .animFrameTime = 0.05f, .shadowOffsetY = 1},
    {.name = "DiamondBall", .character = 's', .title = "Diamond Ball", .glimCost = 50, .coinCost = 1'000'000,
     .description = "A ball made of soft\ndelightful diamonds.\nFancy animals only!",
     .useBallOverlay = true, .shouldSparkle = true},
    {.name = "Drone", .character = 'd', .title = "Drone", .glimCost = 50, .coinCost = 1'000'000,
     .description = "A little quad-copter\ndrone for your animals\nto play with!",
     .flipbookFrames = {"Toys/Drone_0", "Toys/Drone_1", "Toys/Drone_2", "Toys/Drone_3"},
     .animFrameTime = 0.033f, .shouldAnimateOnGround = true, .shouldRotate = false,
     .flightSpeed = 25, .minFlightTime = 3, .maxFlightTime = 20},
};
// clang-format on

} // namespace

// Must run only once, because a second run would append every toy to the list again, while the map
// would stay the same size.
void ToyManager::Setup() {
    for (const ToyData& toy : TOYS) {
        // Nothing is sorted or filtered here, unlike with hats, so the order of the table is the
        // order of the ball shop. Moving a row moves the toy in the shop.
        allToyDatas.push_back(&toy);
        // Codes need to differ only among toys, since each catalogue has its own map: 't' is the
        // Basketball here and the Top Hat among hats. Case matters too, with 'f' for the Flying
        // Disc and 'F' for the Football.
        allToyDatasByChar[toy.character] = &toy;
    }
}

void ToyManager::Init() {
    // Reaching the threshold exactly is enough. The flag is only ever set here and not cleared, so
    // a park that later drops below the threshold keeps its shop.
    if (GameState::vivarData->GetVivarAnimalCount() >= Config::ANIMALS_NEEDED_TO_UNLOCK_TOYS)
        GameState::playerData->areToysUnlocked = true;
}
