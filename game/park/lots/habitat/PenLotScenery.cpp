// The ground of a habitat and whatever stands still on it.

#include "framework/mesh/FRepeatMeshSprite.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/catalogue/AniLevel.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/catalogue/TrophyType.h"
#include "game/catalogue/items/Decorator.h"
#include "game/core/KJRandom.h"
#include "game/core/scenery/SceneryLotData.h"
#include "game/park/lots/habitat/PenLot.h"
#include "game/park/props/EntranceCD.h"
#include "game/park/props/LampEntity.h"
#include "game/park/props/Trophies.h"

using namespace Config;

namespace {

// Row 0 starts right above the walkway, so the cell at column 2, row 0 has its corner at x 2 *
// TILE_WIDTH and y WALKWAY_HEIGHT.
Vector2 CornerOf(Cell cell) {
    return {static_cast<float>(cell.col) * TILE_WIDTH, WALKWAY_HEIGHT + static_cast<float>(cell.row) * TILE_HEIGHT};
}

Vector2 CentreOf(Cell cell) {
    return CornerOf(cell) + Vector2{TILE_WIDTH / 2, TILE_HEIGHT / 2};
}

// The prop's rect is relative to its position: {-16, -16, 32, 16} placed at (100, 50) covers {84,
// 34, 32, 16}.
QVRect Footprint(const CollidableData& prop, Vector2 position) {
    return {position.x + prop.rect.x, position.y + prop.rect.y, prop.rect.width, prop.rect.height};
}

// Slots 0 and 1 lie at the back and later ones in front, with even slots on the left. On a ground
// of 8 by 8 cells the columns are 2 and 5, the back row is 4 and the front row 2.
Cell CellOfDecorSlot(int slot) {
    const int cols = LOT_COLS;
    const int rows = LOT_ROWS - WALKWAY_ROWS;
    const bool isLeft = slot % 2 == 0;
    const bool isAtBack = slot < 2;
    return {isLeft ? cols / 4 : cols - 1 - cols / 4, isAtBack ? rows - 2 - rows / 4 : rows / 4};
}

} // namespace

const RegionTheme& PenLot::theme() const {
    return penData->animalData->region->theme;
}

void PenLot::AddGround(const SceneryLotData& layout) {
    AddFloor(theme().empty);
    for (const PathCell& cell : layout.pathCells)
        AddSprite(cell.GetElementNameForTheme(theme()), CornerOf(cell), {0, 0})->SetAlpha(0.75f);
    _walkway = AddWalkway();
}

void PenLot::AddWalls() {
    AddTopWall();
    if (penData->animalData->region->slug == "IceAge") {
        const float bottom = LOT_VISIBLE_HEIGHT - 21;
        // The picture and the blocked area are set separately, so the two rectangles have to be
        // kept the same.
        AddTiles("Region/IceAge/colls/icewall", {0, bottom, LOT_WIDTH, 16});
        entityArea->AddBlockingRect(QVRect{0, bottom, LOT_WIDTH, 16});
    }
    const float wallHeight = LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT - 3;
    AddLeftWall(wallHeight);
    AddRightWall(wallHeight);
    _fence = AddFence();
}

void PenLot::AddTrophy(std::vector<QVRect>& taken) {
    const AnimalData* animal = penData->animalData;
    const TrophyType* grade = TrophyType::GetTrophyTypeForFreedCount(animal->GetFreedCount());
    // Lower grades get no trophy here and leave `taken` as it was.
    if (grade != &TrophyType::Diamond)
        return;
    const QVRect stand =
        entityArea->Spawn<TrophyEntity>(animal, grade, false, entityArea, LOT_WIDTH / 2, LOT_VISIBLE_HEIGHT / 2, true)
            ->hitRect();
    // The reserved area is smaller than the stand, by 4 at each side and 2 at top and bottom, so
    // obstacles may overlap its rim. A stand of 30 by 20 reserves 22 by 16.
    taken.push_back({stand.x + 4, stand.y + 2, stand.width - 8, stand.height - 4});
}

void PenLot::AddDecorations(std::vector<QVRect>& taken) {
    for (int slot = 0; slot < DecorPenSet::SLOT_COUNT; slot++) {
        if (const DecorData* decor = penData->decorSet.GetDecorAtIndex(slot)) {
            const CollidableData& prop = Core::decorator->collidables.at(decor->name);
            const Vector2 position = CentreOf(CellOfDecorSlot(slot));
            AddCollidable(prop, position.x, position.y);
            taken.push_back(Footprint(prop, position));
        }
    }
}

// Each level of the pen shows an equal share more of the layout's obstacles.
void PenLot::AddObstacles(const SceneryLotData& layout, const std::vector<QVRect>& taken) {
    constexpr std::size_t LEVELS = AniLevel::allLevels.size();
    const std::size_t levelsReached = AniLevel::GetLevelForPenCount(penData->count)->index + 1;
    // Rounded up, so the first level already shows something if the layout has any obstacles. With
    // 10 cells and 4 levels, the levels show 3, 5, 8 and 10. As long as the level's index is below
    // LEVELS, the result can't exceed the number of cells, which first() requires.
    const std::size_t shown = (levelsReached * layout.collidableCells.size() + LEVELS - 1) / LEVELS;

    for (const CollidableCell& cell : std::span(layout.collidableCells).first(shown)) {
        const CollidableData& prop = cell.GetCollidableDataForTheme(theme());
        const Vector2 position = CentreOf(cell);
        const QVRect footprint = Footprint(prop, position);
        // An obstacle that meets a taken area is dropped, not moved, so fewer than `shown` may
        // appear. Obstacles are not checked against each other. Only what is in `taken` by now is
        // avoided, so the trophy and the decorations must be added before.
        if (std::ranges::none_of(taken, [&](const QVRect& rect) { return rect.CheckIntersect(footprint); }))
            AddCollidable(prop, position.x, position.y);
    }
}

void PenLot::AddWalkwayFurniture() {
    for (const auto& [seed, across] : {std::pair{111, 0.25f}, std::pair{222, 0.75f}}) {
        // Each can strays up to a sixth of the lot from its quarter point, so the first stays
        // between about 1/12 and 5/12 of the width and the second between 7/12 and 11/12. They
        // never meet or reach the bench in the middle.
        const float offset = KJRandom::Range(seed, index, -LOT_WIDTH / 6, LOT_WIDTH / 6);
        AddVisitorProp(EntranceCD::garbageCanCD, LOT_WIDTH * across + offset, WALKWAY_HEIGHT - 4);
    }
    // Only even lots have a bench, and its can changes sides from one to the next: left at index
    // 0, right at 2, left at 4.
    if (index % 2 == 0) {
        AddVisitorProp(EntranceCD::benchBottomCD, LOT_WIDTH / 2, 4);
        AddVisitorProp(EntranceCD::garbageCanCD, LOT_WIDTH / 2 + (index % 4 == 2 ? 12.0f : -12.0f), 4);
    }
    AddVisitorProp<LampEntity>(10, WALKWAY_HEIGHT);
    AddVisitorProp<LampEntity>(LOT_WIDTH - 10, WALKWAY_HEIGHT);
}
