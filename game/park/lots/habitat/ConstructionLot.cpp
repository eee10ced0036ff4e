/*
 * Shows a building site until the pen is finished, then has the park replace it. The constructor
 * puts up walls, fence and viewers, and then scatters machines, toilets, a sign and cones from one
 * seeded generator that is handed from helper to helper. Workers come last and take their number
 * from the general random source. HandleUpdate watches the pen and triggers the replacement.
 */
#include "game/park/lots/habitat/ConstructionLot.h"

#include "game/core/ConfigSayings.h"
#include "game/core/KJRandom.h"
#include "game/park/VivarSection.h"
#include "game/park/props/ConstructionCD.h"

using namespace Config;
using namespace ConstructionCD;

namespace {

/// Visitors gather on this much of the walkway.
constexpr float VIEWING_WIDTH = 5 * TILE_WIDTH;
constexpr int LAYOUT_SEED = 2000;
// Bounds the search for free spots, so that a crowded site cannot hold up the constructor.
constexpr int CONE_TRIES = 99;

} // namespace

ConstructionLot::ConstructionLot(PenData* penData, int index) : EnclosedLot(index), _penData(penData) {
    const float wallHeight = LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT - 3;
    AddFloor(path + "dirtfloor");
    AddWalkway();
    AddTopWall();
    AddLeftWall(wallHeight);
    AddRightWall(wallHeight);
    AddFence();
    AddVisitors({0, -5, VIEWING_WIDTH - 10, WALKWAY_HEIGHT}, QVRandom::Range(2, 5));
    // Covers the viewing corner with a margin. It is set before AddCones looks for free points.
    entityArea->AddBlockingRect(QVRect{0, 0, VIEWING_WIDTH + TILE_WIDTH + 10, WALKWAY_HEIGHT + 10});

    // A site looks the same each time it comes into view; only its workers differ.
    KJRandom random(LAYOUT_SEED + index, 0);
    // The helpers draw from the same sequence, so swapping these calls or adding a draw to one of
    // them changes the layout of every site.
    AddMachines(random);
    AddToiletsAndSign(random);
    AddCones(random);
    AddWorkers(WorkerType::Construction, QVRandom::Range(7, 15), CONSTRUCTION_WORKER_SAYINGS);
}

void ConstructionLot::AddMachines(KJRandom& random) {
    // In fifths of the lot from its centre.
    static constexpr Vector2 SPOTS[] = {{0, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    constexpr int SPOT_COUNT = std::size(SPOTS);

    // A machine is present 70 percent of the time, and half of those present are mirrored. Both
    // are missing on 9 percent of sites (0.3 * 0.3).
    const auto perhapsPark = [&](const CollidableData& machine, Vector2 spot) {
        if (random.Float() >= 0.7f)
            return;
        const CollidableEntity* prop = AddCollidable(machine, LOT_WIDTH / 2 + spot.x * LOT_WIDTH / 5,
                                                     LOT_VISIBLE_HEIGHT / 2 + spot.y * LOT_VISIBLE_HEIGHT / 5);
        if (random.Float() < 0.5f)
            prop->holder->SetScaleX(-1);
    };

    const int diggerSpot = random.Range(0, SPOT_COUNT);
    // Starting on the digger's spot makes the loop run at least once. It draws again until the
    // spots differ, so the machines cannot overlap.
    int bulldozerSpot = diggerSpot;
    while (bulldozerSpot == diggerSpot)
        bulldozerSpot = random.Range(0, SPOT_COUNT);
    perhapsPark(diggerCD, SPOTS[diggerSpot]);
    perhapsPark(bulldozerCD, SPOTS[bulldozerSpot]);
}

void ConstructionLot::AddToiletsAndSign(KJRandom& random) {
    for (const float toiletX : {20.0f, 30.0f, 40.0f}) {
        if (random.Float() < 0.5f)
            AddCollidable(pottyCD, toiletX, LOT_VISIBLE_HEIGHT - 25);
    }
    if (random.Float() < 0.1f)
        AddCollidable(fallenSignCD, LOT_WIDTH / 2 + 30, LOT_VISIBLE_HEIGHT / 2 - 30);
}

void ConstructionLot::AddCones(KJRandom& random) {
    // Counts the cones still to be placed. A point that is already occupied uses up a try, so a
    // full site may end with fewer cones than were drawn.
    int unplaced = random.Range(1, 7);
    for (int i = 0; i < CONE_TRIES && unplaced > 0; i++) {
        const float coneX = random.Range(5.0f, LOT_WIDTH - 10);
        const float coneY = random.Range(5.0f, LOT_HEIGHT - 10);
        if (!entityArea->CheckPointHit(coneX, coneY)) {
            AddCollidable(coneCD, coneX, coneY);
            unplaced--;
        }
    }
}

void ConstructionLot::HandleUpdate() {
    // Once the pen is built, the lot asks to be replaced and skips its own update for that frame.
    if (_penData->IsBuilding())
        EnclosedLot::HandleUpdate();
    else
        _park->RemoveAndReplaceLot(this, true);
}

std::string ConstructionLot::GetVisitorSaying() const {
    return CONSTRUCTION_VISITOR_SAYINGS.GetRandomItem();
}
