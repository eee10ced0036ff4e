/*
 * Builds the entrance plaza and keeps its toy stand in step with the player's record. The
 * constructor lays ground and walls, then the props above and below the arch, then the stand, and
 * asks for visitors last, when the blocks and props are in place. After that, the frame update
 * does nothing but check the stand. Props go into the visitors' area, as the plaza has no fenced
 * interior of its own.
 */
#include "game/park/lots/entrance/EntranceLot.h"

#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/ConfigSayings.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/VivarData.h"
#include "game/park/props/EntranceCD.h"
#include "game/park/props/EntranceProps.h"
#include "game/ui/widgets/Placing.h"

using namespace Config;
using namespace EntranceCD;

namespace {

/// Where the arch divides the plaza.
float GateY() {
    // Props on both sides are placed from this height, so changing it moves the arch, the lower
    // stairs, the trees and the lower benches together. With a LOT_VISIBLE_HEIGHT of 250 it is
    // 140.
    return LOT_VISIBLE_HEIGHT / 2 + 15;
}

int DrawVisitorCount() {
    const std::size_t numPens = Core::vivarData->penDatas.size();
    // The crowd grows with the park: 5 visitors with no pens, 10 with one to four, and a random
    // draw from 20 to 30 with five or more. It is drawn once for each time the lot is built.
    return numPens == 0 ? 5 : numPens < 5 ? 10 : QVRandom::Range(20, 30);
}

} // namespace

EntranceLot::EntranceLot(int index) : Lot(index) {
    AddGround();
    AddWalls();
    AddUpperPlaza();
    AddLowerPlaza();
    UpdateToyStand();
    AddVisitors({0, 0, LOT_WIDTH, LOT_HEIGHT - WALKWAY_HEIGHT}, DrawVisitorCount());
}

void EntranceLot::AddGround() {
    AddTiles("Walls/concrete", {0, 0, LOT_WIDTH, LOT_HEIGHT + 5});
    for (const float y : {LOT_VISIBLE_HEIGHT - 22, GateY() - 16}) {
        // The stairs are placed directly and not through AddSprite, so they are not recorded as
        // tinted and keep their look during a party.
        auto* stairs = Place<FSprite>(_backgroundContainer, {LOT_WIDTH / 2, y}, "Region/Entrance/stairs");
        stairs->SetWidth(LOT_WIDTH);
        stairs->SetAlpha(0.2f);
    }
}

void EntranceLot::AddWalls() {
    const float height = LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT;
    AddTiles("Walls/wallL_entrance", {0, WALKWAY_HEIGHT + 1, WALL_WIDTH, height - 3});
    AddTiles("Walls/wallR_entrance", {LOT_WIDTH - WALL_WIDTH, WALKWAY_HEIGHT + 1, WALL_WIDTH, height - 3});
    BlockVisitors({0, LOT_VISIBLE_HEIGHT - 10, LOT_WIDTH, 10});
    // The side blocks straddle the lot's edges and reach 5 into it. They start at the top of the
    // walkway, so the walkway itself stays open to the lots on either side.
    BlockVisitors({-5, WALKWAY_HEIGHT, 10, height});
    BlockVisitors({LOT_WIDTH - 5, WALKWAY_HEIGHT, 10, height});
}

void EntranceLot::AddUpperPlaza() {
    const float top = LOT_VISIBLE_HEIGHT;
    // Left and right props mirror each other, at x and LOT_WIDTH - x. The garden has one picture
    // for both sides, so the left one is flipped.
    AddVisitorProp(topGardenCD, 20, top - 4)->holder->SetScaleX(-1);
    AddVisitorProp(topGardenCD, LOT_WIDTH - 20, top - 4);
    AddVisitorProp(garbageCanCD, 8, top - 37);
    AddVisitorProp(garbageCanCD, LOT_WIDTH - 8, top - 37);
    AddVisitorProp(benchLeftCD, 6, top - 53);
    AddVisitorProp(benchRightCD, LOT_WIDTH - 6, top - 53);
    AddVisitorProp<ArchEntity>(LOT_WIDTH / 2, GateY() - 5);
    AddVisitorProp(archShadowCD, LOT_WIDTH / 2 + 1, GateY() - 21);
}

void EntranceLot::AddLowerPlaza() {
    AddVisitorProp(smallTreeCD, 7, GateY() - 29);
    AddVisitorProp(smallTreeCD, LOT_WIDTH - 7, GateY() - 29);
    AddVisitorProp(benchLeftCD, 6, GateY() - 44);
    AddVisitorProp(benchRightCD, LOT_WIDTH - 6, GateY() - 44);
    AddVisitorProp<FountainEntity>(LOT_WIDTH / 2, GateY() / 2);
    AddVisitorProp(entryBuildingCD, LOT_WIDTH - 18, WALKWAY_HEIGHT + 27.5f);

    // These fill the toy stand's corner.
    if (!Core::playerData->areToysUnlocked) {
        AddVisitorProp(elphantTopiCD, 14, 29);
        AddVisitorProp(elphantTopiCD, 14, 41);
        AddVisitorProp(benchLeftCD, 30, 32);
    }
}

// The stand is present exactly while toys are unlocked. Since this runs every frame, a change
// shows without the lot being rebuilt, and when nothing has changed neither branch is taken. On
// removal, the reference handed back by the exchange keeps the stand alive until RemoveVisitorProp
// returns.
void EntranceLot::UpdateToyStand() {
    const bool areToysUnlocked = Core::playerData->areToysUnlocked;
    if (areToysUnlocked && !_toyStand)
        _toyStand = AddVisitorProp<ToyStandEntity>(19, WALKWAY_HEIGHT);
    else if (!areToysUnlocked && _toyStand)
        RemoveVisitorProp(std::exchange(_toyStand, nullptr));
}

std::string EntranceLot::GetVisitorSaying() const {
    return ENTRANCE_VISITOR_SAYINGS.GetRandomItem();
}
