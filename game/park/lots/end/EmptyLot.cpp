/*
 * Builds the unfinished lot at the end of the strip, and the bar that sends the player to the
 * helipad. The constructor lays the ground, then the walkway and fence with their broken ends, and
 * blocks the visitors' way there before it asks for visitors. Materials, cones and workers follow,
 * and last a credits label beyond the lot. Positions along the break are measured from WALKWAY_END
 * and FENCE_END, so moving the break moves its pieces, blocks and cones together.
 */
#include "game/park/lots/end/EmptyLot.h"

#include "framework/qv/QVRandom.h"
#include "game/core/ConfigSayings.h"
#include "game/park/VivarSection.h"
#include "game/park/props/ConstructionCD.h"
#include "game/park/props/EntranceCD.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SimpleButton.h"

using namespace Config;
using namespace ConstructionCD;

namespace {

constexpr float WALKWAY_END = 5 * TILE_WIDTH;
// The broken piece of fence takes up the one tile between the two ends.
constexpr float FENCE_END = WALKWAY_END + TILE_WIDTH;
/// The ground runs on past the lot, as far as the strip can be pulled.
constexpr float OVERHANG = 100;

} // namespace

EmptyLot::EmptyLot(int index) : EnclosedLot(index) {
    constexpr float BOTTOM = WALKWAY_HEIGHT + 4;
    // The area's right edge lies at LOT_WIDTH + 68, past the lot but still on the overhanging
    // ground, which runs to LOT_WIDTH + 100.
    entityArea->bounds = {12, BOTTOM, LOT_WIDTH + 56, LOT_VISIBLE_HEIGHT - 4 - 2 * BOTTOM};

    AddTiles(path + "dirtfloor", {0, 0, LOT_WIDTH + OVERHANG, LOT_HEIGHT + 5});
    AddBrokenWalkway();
    AddLeftWall(LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT - 2);
    AddBrokenFence();
    // This rectangle stops 10 short of the break, and the block across the walkway starts 6 short
    // of it, so visitors appear 4 clear of the block.
    AddVisitors({0, -5, WALKWAY_END - 10, WALKWAY_HEIGHT}, QVRandom::Range(0, 3));
    AddBuildingMaterials();
    AddCones();
    AddWorkers(WorkerType::Construction, QVRandom::Range(2, 5), CONSTRUCTION_WORKER_SAYINGS);
    AddCredits();
}

void EmptyLot::AddBrokenWalkway() {
    AddWalkway(WALKWAY_END);
    constexpr float BACK_ROW_Y = WALKWAY_HEIGHT - TILE_HEIGHT;
    // The break is stepped. The lower rows get one more whole tile and then a broken one, while
    // the back row breaks off at WALKWAY_END. With three rows, the loop lays two and leaves the
    // third to the line after it.
    for (float y = 0; y < BACK_ROW_Y; y += TILE_HEIGHT) {
        AddSprite("Walls/concrete", {WALKWAY_END, y}, {0, 0});
        AddSprite(path + "concrete_part", {WALKWAY_END + TILE_WIDTH, y}, {0, 0});
    }
    AddSprite(path + "concrete_part", {WALKWAY_END, BACK_ROW_Y}, {0, 0});
    // This closes the full depth of the walkway, from 6 before the break to 14 past it.
    BlockVisitors({WALKWAY_END - 6, 0, 20, WALKWAY_HEIGHT});
}

void EmptyLot::AddBrokenFence() {
    AddFence(WALKWAY_END);
    AddSprite(path + "fence_part", {WALKWAY_END, WALKWAY_HEIGHT}, {0, 0}, entityArea->frontContainer);
    BlockVisitors({WALKWAY_END, WALKWAY_HEIGHT, TILE_WIDTH, 20});
    // Visitors and the lot's own entities live in separate areas, so the corner is blocked in
    // both. The entity area starts 4 above the walkway, so this rectangle takes 6 off its bottom
    // there.
    entityArea->AddBlockingRect(QVRect{0, 0, FENCE_END + 10, WALKWAY_HEIGHT + 10});
}

void EmptyLot::AddBuildingMaterials() {
    for (const float x : {20.0f, 30.0f, 40.0f})
        AddCollidable(pottyCD, x, LOT_VISIBLE_HEIGHT - 25);
    AddCollidable(fallenSignCD, LOT_WIDTH / 2 + 30, LOT_VISIBLE_HEIGHT / 2 - 30);
    AddCollidable(fencePostsCD, FENCE_END + 8, WALKWAY_HEIGHT);
    AddCollidable(concreteFlatCD, FENCE_END + 21, WALKWAY_HEIGHT - TILE_HEIGHT - 3);
    AddCollidable(wallFlatCD, FENCE_END + 31, WALKWAY_HEIGHT + 4);
    for (const float x : {FENCE_END + 8, FENCE_END - 8})
        AddCollidable(EntranceCD::benchBottomCD, x, WALKWAY_HEIGHT + 11);
    AddCollidable(EntranceCD::garbageCanCD, LOT_WIDTH / 2 + 20, 6);
}

void EmptyLot::AddCones() {
    // Cones run down the walkway's depth in steps of 6, each up to 2 off the line. A
    // WALKWAY_HEIGHT of 40 gives six, at 35, 29, 23, 17, 11 and 5.
    for (float y = WALKWAY_HEIGHT - 5; y >= 1; y -= 6)
        AddCollidable(coneCD, WALKWAY_END - 5 + QVRandom::Range(-2.0f, 2.0f), y);
}

// Just off the screen, for those who pull the strip past its end.
void EmptyLot::AddCredits() {
    // When the lot is centred on the screen, the screen's right edge is at (LOT_WIDTH + WIDTH) / 2
    // in lot coordinates. The label stands 25 beyond that.
    _creditsLabel = Place<DualLabel>(_backgroundContainer, {(LOT_WIDTH + WIDTH) / 2 + 25, LOT_VISIBLE_HEIGHT / 2},
                                     KJFonts::MEDIUM, "Made with love by the Groova Vivar team");
    _creditsLabel->SetRotation(-90);
    _creditsLabel->SetAnchor(0.5f, 0);
}

void EmptyLot::UpdateMode(float duration) {
    EnclosedLot::UpdateMode(duration);
    // The label is not among the tinted parts, so it is dimmed here, at once and whatever the
    // duration. It must exist by the first mode update, which is why the constructor makes it.
    _creditsLabel->SetAlpha(isGroovaing() ? 0.3f : 0.7f);
}

std::string EmptyLot::GetVisitorSaying() const {
    return CONSTRUCTION_VISITOR_SAYINGS.GetRandomItem();
}

EmptyLotFooter::EmptyLotFooter() {
    AddTitle("", "UNDER CONSTRUCTION");
    AddButton("GO RESCUE ANIMALS!", SimpleButtonColor::Purple, 130, 0, [] {
        // The park is looked up at the tap, not when the bar is built, and without one the tap
        // does nothing.
        if (VivarSection* park = VivarSection::instance)
            park->GoToLot(park->helipadIndex, false);
    });
}
