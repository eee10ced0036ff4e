/*
 * Builds the spaceport around a launch pad in the middle of the lot: the enclosure and tarmac
 * first, then the sign, the launch site and the people. The tower and the skyway are placed
 * relative to the pad, so they move with it. The base class puts the chosen rocket on the pad, and
 * an invisible button over it asks whether to start a trip.
 */
#include "game/park/lots/travel/LaunchPadLot.h"

#include "game/core/ConfigSayings.h"
#include "game/park/props/EntranceCD.h"
#include "game/park/props/SpaceProps.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SimpleButton.h"

using namespace Config;

namespace {

constexpr float BOTTOM_GRASS_HEIGHT = 40;
constexpr float TARMAC_HEIGHT = 50;
constexpr float SKYWAY_Y = 78;

const std::string LAUNCH_PAD_PATH = "Region/LaunchPad/";
const CollidableData PAD{
    .spritePath = LAUNCH_PAD_PATH + "launch_pad", .rect = {-24, -18, 48, 36}, .anchor = {0.5f, 0.5f}};
const CollidableData LAUNCH_TOWER{
    .spritePath = LAUNCH_PAD_PATH + "launch_tower", .rect = {-18, -12, 36, 24}, .anchor = {0.5f, 0.3f}};

} // namespace

LaunchPadLot::LaunchPadLot(int index) : TravelLot(index, Travel::Space) {
    AddEnclosure();
    AddSign();
    AddLaunchSite();
    AddPeople(WorkerType::LaunchPad, LAUNCHPAD_WORKER_SAYINGS);
}

void LaunchPadLot::AddEnclosure() {
    AddFloor("Region/Farm/bg/empty");
    AddTiles(LAUNCH_PAD_PATH + "pavement", {0, WALKWAY_HEIGHT + BOTTOM_GRASS_HEIGHT, LOT_WIDTH, TARMAC_HEIGHT});
    AddWalkway();
    AddLeftWall(wallHeight());
    AddRightWall(wallHeight());
    AddFence();
}

void LaunchPadLot::AddSign() {
    const Vector2 sign{LOT_WIDTH / 2, WALKWAY_HEIGHT + 20};
    entityArea->Spawn<SpaceCoinSignEntity>(entityArea, sign.x, sign.y);
    for (const float side : {-30.0f, 30.0f})
        AddCollidable(EntranceCD::smallTreeCD, sign.x + side, sign.y);
}

void LaunchPadLot::AddLaunchSite() {
    // The offset of 65 is the middle of the tarmac: 40 of grass plus half of 50.
    const Vector2 pad{LOT_WIDTH / 2, WALKWAY_HEIGHT + 65};
    const float towerX = pad.x - 29;
    AddCollidable(PAD, pad.x, pad.y);
    AddCollidable(LAUNCH_TOWER, towerX, pad.y + 5);
    // The skyway runs from the left edge to just short of the tower's middle. In a lot 200 wide
    // the pad is at 100, the tower at 71 and the last argument 59.
    entityArea->Spawn<SpaceSkywayEntity>(entityArea, 0.0f, WALKWAY_HEIGHT + SKYWAY_Y, towerX - 12);
    SetPad(pad + Vector2{-7, -4});

    auto* rescueButton = Place<SimpleButton>(entityArea->frontContainer, pad + Vector2{-5, 35}, "", 46, 82,
                                             SimpleButtonColor::Blue, TapOn::Release);
    rescueButton->SetAlpha(0);
    // This button has no enable check. Without a destination AskToStartRescue returns at once, so
    // a tap does nothing.
    rescueButton->SignalTap.Connect(this, &LaunchPadLot::AskToStartRescue);
}

std::string LaunchPadLot::GetVisitorSaying() const {
    return LAUNCHPAD_VISITOR_SAYINGS.GetRandomItem();
}
