/*
 * Builds and runs a lot with an interior. Subclasses call the Add methods to lay out ground,
 * walls, props and staff. Each frame HandleUpdate counts down to the next bubble and has a random
 * worker speak. A mode change reaches the lot first and then the entity area, with the virtual
 * penMode deciding what the interior shows.
 */
#include "game/park/lots/EnclosedLot.h"

#include "framework/qv/QVRandom.h"
#include "game/park/crowd/MooBubble.h"
#include "game/park/entities/Cadence.h"
#include "game/ui/widgets/Placing.h"

using namespace Config;

EnclosedLot::EnclosedLot(int index)
    : Lot(index),
      entityArea(Place<EntityArea>(this, {LOT_X, LOT_Y})),
      _timeUntilNextBubble(QVRandom::Range(1.0f, 10.0f)) {
    constexpr float BOTTOM = WALKWAY_HEIGHT + 4;
    // Leaves 11 free at either side and 4 above the walkway. The top edge is LOT_VISIBLE_HEIGHT -
    // 8, exactly where the top wall begins.
    entityArea->bounds = {11, BOTTOM, LOT_WIDTH - 22, LOT_VISIBLE_HEIGHT - 8 - BOTTOM};
}

void EnclosedLot::Destroy() {
    Lot::Destroy();
    // Bubbles lie outside the lot, and go when their speaker does.
    entityArea->Destroy();
}

void EnclosedLot::HandleUpdate() {
    // The countdown stands still while there are no workers.
    if (!_workers.empty() && CountDownToBubble()) {
        WorkerEntity* speaker = QVRandom::GetRandomItem(_workers);
        Say(speaker, _workerSayings->GetRandomItem());
    }
}

void EnclosedLot::UpdateMode(float duration) {
    Lot::UpdateMode(duration);
    entityArea->GoToMode(vivarMode(), penMode(), duration);
}

PenMode EnclosedLot::penMode() const {
    return isGroovaing() ? PenMode::Groovaing : PenMode::Normal;
}

FRepeatMeshSprite* EnclosedLot::AddFloor(std::string_view elementName) {
    return AddTiles(elementName, {0, WALKWAY_HEIGHT, LOT_WIDTH, LOT_HEIGHT - WALKWAY_HEIGHT + 5});
}

FRepeatMeshSprite* EnclosedLot::AddWalkway(float width) {
    return AddTiles("Walls/concrete", {0, 0, width, WALKWAY_HEIGHT});
}

FRepeatMeshSprite* EnclosedLot::AddTopWall() {
    constexpr float WALL_HEIGHT = 7;
    return AddTiles("Walls/wallT", {0, LOT_VISIBLE_HEIGHT - 1 - WALL_HEIGHT, LOT_WIDTH, WALL_HEIGHT});
}

FRepeatMeshSprite* EnclosedLot::AddFence(float width) {
    // The blocked strip reaches 4 deeper than the fence that is drawn.
    BlockVisitors({0, WALKWAY_HEIGHT, width, 20});
    return AddTiles("Walls/fence", {0, WALKWAY_HEIGHT, width, 16}, entityArea->frontContainer);
}

void EnclosedLot::AddWalkwayVisitors() {
    AddVisitors({0, 0, LOT_WIDTH, WALKWAY_HEIGHT}, QVRandom::Range(5, 10));
}

CollidableEntity* EnclosedLot::AddCollidable(const CollidableData& collidableData, float x, float y) {
    CollidableEntity* prop = MakeProp(collidableData, entityArea, x, y);
    entityArea->AddEntity(prop);
    return prop;
}

void EnclosedLot::Scatter(int count, const std::function<void(Vector2)>& put) const {
    constexpr int TRIES = 299;
    // It reaches past the right edge, as the end lot's ground does.
    const QVRect ground{10, 10, LOT_WIDTH + 40, LOT_HEIGHT - 20};
    // The tries are shared by the whole call, one random point each, so a crowded interior ends
    // the search instead of hanging it.
    for (int i = 0; i < TRIES && count > 0; i++) {
        if (const auto spot = entityArea->FindFreePoint(ground, 1)) {
            put(*spot);
            count--;
        }
    }
}

void EnclosedLot::AddWorkers(WorkerType type, int count, const SayingPool& sayings) {
    // Only the address is kept, so the pool must outlive the lot. A second call replaces the lines
    // of workers hired earlier too.
    _workerSayings = &sayings;
    Scatter(count, [&](Vector2 spot) {
        _workers.emplace_back(entityArea->Spawn<WorkerEntity>(entityArea, spot.x, spot.y, type));
    });
}

bool EnclosedLot::CountDownToBubble(float pace) {
    // Pace shortens the wait: at 2, a drawn wait of 6 seconds is over in 3.
    _timeUntilNextBubble -= DeltaTime() * pace;
    if (_timeUntilNextBubble > 0)
        return false;
    _timeUntilNextBubble = QVRandom::Range(3.0f, 12.0f);
    return true;
}

void EnclosedLot::Say(HoppingEntity* speaker, const std::string& line) const {
    // The flag is true for a speaker in the left half of the lot.
    MooBubble::Show(speaker, speaker->x < LOT_WIDTH / 2, isGroovaing() ? line + "!!" : line, MooBubbleType::Animal);
}
