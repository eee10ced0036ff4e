/*
 * Builds the lot in one of two states, chosen in the constructor: the machine with its workers, or
 * the trophy with the tiny balls once all time travel is complete. The number of ready regions is
 * read once there, and AddMachine turns it into visible parts. AddMachine and AddTrophy set
 * _holeCenter, from which AddGlowingPart, and through it AddLights, measures offsets. Later,
 * HandleUpdate tells the two states apart by whether _groovaBalls is empty.
 */
#include "game/park/lots/timemachine/TimeMachineLot.h"

#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/ConfigSayings.h"
#include "game/core/records/VivarData.h"
#include "game/park/entities/TinyGroovaBallEntity.h"
#include "game/park/lots/timemachine/AlarmClock.h"
#include "game/park/props/EntranceCD.h"
#include "game/park/props/LampEntity.h"
#include "game/park/props/Trophies.h"
#include "game/ui/toasts/GroovaBall.h"
#include "game/ui/widgets/Placing.h"

using namespace Config;

namespace {

// This has to stay above the collidable data: objects in one source file are initialised in the
// order of their definitions, and those below build their paths from it.
const std::string FOLDER = "Region/TimeMachine/";

const CollidableData infinitySignCD{.spritePath = FOLDER + "infinity_sign", .rect = {-14, -5, 28, 9}};
// Placed at y + 18, this rectangle spans y - 16 to y + 35 about the hole's middle. The supply
// base, placed at y + 36, begins at y + 34, so no gap is left between them.
const CollidableData machineHoleCD{.spritePath = FOLDER + "hole", .rect = {-42, -34, 84, 51}, .anchor = {0.5f, 1}};
const CollidableData trophyHoleCD{.spritePath = FOLDER + "hole", .rect = {-42, -34, 84, 34}, .anchor = {0.5f, 1}};
const CollidableData supplyBaseCD{.spritePath = FOLDER + "power_supply_base", .rect = {-45, -2, 90, 12}};
// The flipbook's frame numbers index the list from AlarmClockFrames, which has six pictures, so
// they must stay within 0 to 5.
const CollidableData alarmClockCD{.spritePath = AlarmClockFrames().front(),
                                  .rect = {-6, 0, 12, 6},
                                  .type = CollidableDataType::Special,
                                  .anchor = {0.5f, 0},
                                  .flipbookSprites = AlarmClockFrames(),
                                  .flipbookFrames = {0, 2, 1, 3, 4, 1, 5, 2, 0, 3, 2, 1, 0, 5, 4, 1, 0, 3, 4, 1}};

constexpr float TARMAC_HEIGHT = 82;
constexpr float MIN_BOTTOM_GRASS_HEIGHT = 40;
constexpr int NUM_TINY_BALLS = 25;

// How many ready regions each part takes. Every region between the base and the ball adds a power stage.
constexpr int REGIONS_FOR_PLATFORM = 2;
constexpr int REGIONS_FOR_BASE = 3;
constexpr int REGIONS_FOR_BALL = 10;

/// Where a power supply and the pylon that it feeds stand, from the middle of the hole.
struct PowerStage {
    Vector2 supply, pylon;
};
// The index is also the number in the sprite names and sets when a stage appears: stage 0 at four
// ready regions, stage 5 at nine. A further stage would need pictures, a place in the lists in
// AddMachine and a higher REGIONS_FOR_BALL.
constexpr PowerStage POWER_STAGES[] = {{{-29, 16}, {-11, 3}}, {{-16, 16}, {-18, 7}}, {{-4, 17}, {-10, 14}},
                                       {{7, 18}, {10, 14}},   {{22, 16}, {18, 7}},   {{30, 14}, {11, 3}}};

// The tarmac lies 10 below the middle of the floor, but leaves at least 40 of grass under it. The
// minimum applies until the floor is 182 high, since (182 - 82) / 2 - 10 = 40.
float TarmacY() {
    const float floorHeight = LOT_HEIGHT - WALKWAY_HEIGHT + 5;
    return WALKWAY_HEIGHT + std::max(MIN_BOTTOM_GRASS_HEIGHT, (floorHeight - TARMAC_HEIGHT) / 2 - 10);
}

} // namespace

TimeMachineLot::TimeMachineLot(int index) : EnclosedLot(index) {
    AddGround();
    AddWalkwayVisitors();
    AddOrnaments();
    if (Core::animalPedia->IsAllTimeTravelComplete()) {
        AddTrophy();
        AddTinyGroovaBalls();
    } else {
        AddMachine(Core::vivarData->GetNumRegionsReadyForRewind());
        AddWorkers(WorkerType::TimeMachine, QVRandom::Range(3, 7), TIMEMACHINE_WORKER_SAYINGS);
    }
    AddVisitorProp<LampEntity>(5, WALKWAY_HEIGHT);
}

void TimeMachineLot::AddGround() {
    const float wallHeight = LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT + 2;
    AddFloor("Region/Farm/bg/empty");
    AddTiles(FOLDER + "pavement", {0, TarmacY(), LOT_WIDTH, TARMAC_HEIGHT});
    AddWalkway();
    AddLeftWall(wallHeight);
    AddRightWall(wallHeight);
    AddFence();
}

void TimeMachineLot::AddOrnaments() {
    const auto addBetweenTrees = [this](const CollidableData& ornament, float y) {
        AddCollidable(EntranceCD::smallTreeCD, LOT_WIDTH / 2 - 30, y);
        AddCollidable(EntranceCD::smallTreeCD, LOT_WIDTH / 2 + 30, y);
        AddCollidable(ornament, LOT_WIDTH / 2, y);
    };
    addBetweenTrees(infinitySignCD, WALKWAY_HEIGHT + 20);
    addBetweenTrees(alarmClockCD, TarmacY() + TARMAC_HEIGHT + 15);
}

// Parts add up with the count: below two there are just the hole and its lights, two bring the
// platform, three the supply base, four to nine the power stages, and ten the ball. The early
// return leaves out everything that rests on the base.
void TimeMachineLot::AddMachine(int numReadyRegions) {
    // Has to be set before AddLights and AddGlowingPart, which place their sprites relative to it.
    _holeCenter = {LOT_WIDTH / 2, TarmacY() + 25};
    const auto [x, y] = _holeCenter;
    FContainer* front = entityArea->frontContainer;

    AddCollidable(machineHoleCD, x, y + 18);
    AddLights(5, -17, 54);
    if (numReadyRegions >= REGIONS_FOR_PLATFORM)
        AddSprite(FOLDER + "platform", {x, y + 2}, {0.5f, 0.5f}, entityArea->sortYContainer);
    if (numReadyRegions < REGIONS_FOR_BASE)
        return;
    AddCollidable(supplyBaseCD, x, y + 36);
    AddGlowingPart(front, FOLDER + "power_supply_shadow", {0, 34});

    const auto addStages = [&](std::initializer_list<int> stages) {
        for (const int i : stages) {
            // With six ready regions, stages 0, 1 and 2 pass and 3, 4 and 5 are skipped, whatever
            // the order in the list.
            if (numReadyRegions <= REGIONS_FOR_BASE + i)
                continue;
            const auto& [supply, pylon] = POWER_STAGES[i];
            AddGlowingPart(entityArea->sortYContainer, FOLDER + "power_supply_" + std::to_string(i), supply)
                ->SetAnchorY(0);
            AddGlowingPart(front, FOLDER + "pylon_" + std::to_string(i), pylon);
        }
    };
    // From back to front: the ball hangs within the ring of pylons.
    addStages({2, 3, 1, 4});
    if (numReadyRegions >= REGIONS_FOR_BALL)
        Place<GroovaBall>(front, {x, y + 38}, false);
    addStages({0, 5});
}

void TimeMachineLot::AddTrophy() {
    _holeCenter = {LOT_WIDTH / 2, TarmacY() + 45};
    const auto [x, y] = _holeCenter;
    AddCollidable(trophyHoleCD, x, y + 14);
    AddSprite(FOLDER + "platform", {x, y - 2}, {0.5f, 0.5f}, entityArea->sortYContainer);
    entityArea->Spawn<GroovaBallTrophyEntity>(entityArea, x, y - 6);
    AddLights(0, -20, 20);
}

void TimeMachineLot::AddTinyGroovaBalls() {
    Scatter(NUM_TINY_BALLS, [this](Vector2 spot) {
        _groovaBalls.emplace_back(entityArea->Spawn<TinyGroovaBallEntity>(entityArea, spot.x, spot.y));
    });
}

// AddLights(5, -17, 54) gives lights at heights 2 and 8, 46 to either side, and at -17 and 54, 6
// to either side: eight in all.
void TimeMachineLot::AddLights(float sideY, float frontY, float backY) {
    for (const Vector2 offset : {Vector2{46, sideY - 3}, {46, sideY + 3}, {6, frontY}, {6, backY}}) {
        for (const float x : {-offset.x, offset.x})
            AddGlowingPart(entityArea->sortYContainer, "Region/Helipad/light_on", {x, offset.y});
    }
}

FSprite* TimeMachineLot::AddGlowingPart(FContainer* layer, std::string_view elementName, Vector2 offset) {
    return Place<FSprite>(layer, _holeCenter + offset, elementName);
}

// Balls exist only beside the trophy, where no workers were added. The check also ensures that the
// random pick below has a list to pick from.
void TimeMachineLot::HandleUpdate() {
    if (_groovaBalls.empty())
        EnclosedLot::HandleUpdate();
    else if (CountDownToBubble())
        Say(QVRandom::GetRandomItem(_groovaBalls), "GROOVA!");
}

std::string TimeMachineLot::GetVisitorSaying() const {
    return TIMEMACHINE_VISITOR_SAYINGS.GetRandomItem();
}
