/*
 * Lays out a region's garden from back to front: ground and paths, furniture, trees, statues and
 * then visitors. The neighbour on the right decides whether a second path or a wall is added on
 * that side. DepthY and RowY turn shares of the visible depth into heights, so furniture, trees
 * and statues keep their places relative to one another. Statues are chosen from the trophies held
 * when the lot is built, with a dirt pile where there is none.
 */
#include "game/park/lots/garden/GardenLot.h"

#include "framework/qv/QVRandom.h"
#include "game/catalogue/RegionData.h"
#include "game/core/ConfigSayings.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/garden/GardenTrophy.h"
#include "game/park/props/EntranceCD.h"
#include "game/park/props/LampEntity.h"
#include "game/park/props/Trophies.h"

using namespace Config;

namespace {

const CollidableData smallTreeCD{.spritePath = "Garden/Tree", .rect = {-3, -1, 6, 3}};
const CollidableData dirtPileCD{.spritePath = "Garden/DirtPile", .anchor = {0.5f, 0.5f}, .shouldBeAtBack = true};
const CollidableData coneCD{.spritePath = "Garden/Cone", .rect = {-5, 0, 10, 6}};

/// Two neighbours each lay half of the path between them.
constexpr float HALF_PATH = GARDEN_PATH_WIDTH / 2;
/// From the middle of the lawn to each of its two files of statues.
constexpr float FILE_OFFSET = 24;

/// The y at a share of the way from the walkway to the top of the view.
float DepthY(float share) {
    // A share of 0 gives the edge of the walkway and a share of 1 gives LOT_VISIBLE_HEIGHT.
    return WALKWAY_HEIGHT + share * (LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT);
}

/// Of the three rows of statues, counted from the front.
float RowY(int row) {
    // Rows 0, 1 and 2 stand at 25, 50 and 75 percent of the depth, each raised by 15.
    return DepthY(0.25f * static_cast<float>(row + 1)) + 15;
}

} // namespace

GardenLot::GardenLot(const RegionData* region, int index) : EnclosedLot(index) {
    const bool hasRightPath = _park->IsLotOfKind(index + 1, LotKind::Garden);
    AddGround(hasRightPath);
    if (_park->IsLotOfKind(index + 1, LotKind::TimeMachine) || _park->IsLotOfKind(index + 1, LotKind::HoldingPen))
        AddRightWall(LOT_VISIBLE_HEIGHT + 5);

    AddPathFurniture(EntranceCD::benchRightCD, HALF_PATH - 4, HALF_PATH - 4.5f);
    if (hasRightPath)
        AddPathFurniture(EntranceCD::benchLeftCD, LOT_WIDTH - HALF_PATH + 4, LOT_WIDTH - HALF_PATH + 4.5f);
    AddVisitorProp<LampEntity>(LOT_WIDTH / 2, WALKWAY_HEIGHT);

    AddTrees();
    AddStatues(region);
    AddVisitors({0, -5, LOT_WIDTH, LOT_VISIBLE_HEIGHT}, QVRandom::Range(5, 10));
}

// The left half path is laid in every garden, the right one only when another garden follows and
// lays the other half.
void GardenLot::AddGround(bool hasRightPath) {
    // Hedge and concrete overlap by 5. On the left the concrete ends at HALF_PATH + 2 and the
    // hedge starts at HALF_PATH - 3; the right side mirrors this.
    const auto addPath = [this](float left, float hedgeLeft) {
        AddTiles("Walls/concrete", {left, WALKWAY_HEIGHT, HALF_PATH + 4, LOT_HEIGHT});
        AddTiles("Walls/comboWall", {hedgeLeft, WALKWAY_HEIGHT, 16, LOT_HEIGHT});
    };
    const float grassWidth = LOT_WIDTH - (hasRightPath ? 2 : 1) * HALF_PATH;
    AddTiles("Region/Farm/bg/empty", {HALF_PATH, WALKWAY_HEIGHT, grassWidth, LOT_HEIGHT + 5});
    addPath(-2, HALF_PATH - 3);
    if (hasRightPath)
        addPath(LOT_WIDTH - HALF_PATH - 2, LOT_WIDTH - HALF_PATH - 13);
    AddWalkway();
    AddTiles("Garden/Fence", {HALF_PATH, WALKWAY_HEIGHT, grassWidth, 16}, entityArea->frontContainer);
    // Covers the lawn and 4 units on either side of it, which leaves visitors the walkway and the
    // paths.
    BlockVisitors({HALF_PATH - 4, WALKWAY_HEIGHT, grassWidth + 8, LOT_HEIGHT});
}

void GardenLot::AddPathFurniture(const CollidableData& bench, float benchX, float lampX) {
    AddVisitorProp(bench, benchX, DepthY(0.45f));
    AddVisitorProp<LampEntity>(lampX, DepthY(0.8f));
    AddVisitorProp<LampEntity>(lampX, DepthY(0.1f));
}

void GardenLot::AddTrees() {
    // Two files of three clumps with three trees in each make 18 trees. Two clumps stand between
    // rows of statues and the third just behind the walkway.
    for (const float fileX : {LOT_WIDTH / 2 - FILE_OFFSET, LOT_WIDTH / 2 + FILE_OFFSET}) {
        for (const float y : {(RowY(1) + RowY(2)) / 2, (RowY(0) + RowY(1)) / 2 - 3, WALKWAY_HEIGHT + 7}) {
            for (const float x : {fileX - 12, fileX, fileX + 12})
                AddCollidable(smallTreeCD, x, y);
        }
    }
}

// Places animals by their index in the region's list, so the order there decides who stands where.
// The list must hold at least six animals, or seven when the timeless one is available. In a pair,
// the left statue faces right and the right one does not, so they turn towards the middle.
void GardenLot::AddStatues(const RegionData* region) {
    const std::vector<AnimalData*>& animals = region->animalDatas;
    const float middleX = LOT_WIDTH / 2;
    const auto addPair = [&](std::size_t first, int row) {
        AddStatue(animals[first], middleX - FILE_OFFSET, RowY(row), true);
        AddStatue(animals[first + 1], middleX + FILE_OFFSET, RowY(row), false);
    };
    addPair(0, 0);
    // The third animal stands alone, 30 in front of the first row.
    AddStatue(animals[2], middleX, RowY(0) - 30, true);
    addPair(3, 1);
    if (region->isTimelessAvailable)
        addPair(5, 2);
    else
        AddStatue(animals[5], middleX, RowY(2), true);
}

void GardenLot::AddStatue(const AnimalData* animal, float x, float y, bool shouldFaceRight) {
    // Rounding comes before the offsets of 6 and 3, so the final height is a whole number too.
    y = std::nearbyint(y);
    if (const TrophyType* trophy = GetGardenTrophy(animal))
        entityArea->Spawn<TrophyEntity>(animal, trophy, shouldFaceRight, entityArea, x, y - 6);
    else
        AddDirtPile(x, y - 3);
}

void GardenLot::AddDirtPile(float x, float y) {
    const CollidableEntity* pile = AddCollidable(dirtPileCD, x, y);
    if (QVRandom::Float() < 0.5f)
        pile->holder->SetScaleX(-1);
    // The two cones are drawn independently: 54 percent of piles get none (0.6 * 0.9), 42 percent
    // get one and 4 percent get both.
    for (const float coneChance : {0.4f, 0.1f}) {
        if (QVRandom::Float() < coneChance) {
            const float coneX = x + QVRandom::Range(-10.0f, 10.0f);
            AddCollidable(coneCD, coneX, y + QVRandom::Range(-3.0f, 1.0f));
        }
    }
}

std::string GardenLot::GetVisitorSaying() const {
    return GARDEN_VISITOR_SAYINGS.GetRandomItem();
}
