/*
 * Builds the airfield from back to front: the enclosure, the buildings, the road, the pad and then
 * the people. The road is laid piece by piece from the measured widths of its pictures, and its
 * junction decides where the pad goes. The pad's position is then handed to the base class, which
 * puts the vehicle there and keeps it in step with the destination. Two invisible buttons lie over
 * the hangar and the pad and lead to the choice of a region and to the trip.
 */
#include "game/park/lots/travel/HelipadLot.h"

#include "framework/mesh/FRepeatMeshSprite.h"
#include "framework/sprites/FSprite.h"
#include "game/core/ConfigSayings.h"
#include "game/park/VivarSection.h"
#include "game/park/props/ConstructionCD.h"
#include "game/park/props/EntranceCD.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SimpleButton.h"

using namespace Config;

namespace {

constexpr float TOWER_WIDTH = 69;
constexpr Vector2 CENTER{0.5f, 0.5f}, LEFT{0, 0.5f};

const std::string PATH = "Region/Helipad/";
const CollidableData TOWER{.spritePath = PATH + "tower", .rect = {-40, -35, 80, 35}, .anchor = CENTER};
const CollidableData HANGAR{.spritePath = PATH + "hangar", .rect = {-27, -66, 54, 75}, .anchor = {0.5f, 0.8f}};
const CollidableData TRUCK{.spritePath = PATH + "vehicles/truck", .rect = {-11, -9, 22, 10}, .anchor = CENTER};

// Offsets from the pad's centre, in mirrored pairs: two on the left, two on the right, one pair
// below and one above.
constexpr Vector2 PAD_LIGHTS[] = {{-36, 4}, {-36, 10}, {36, 4}, {36, 10}, {-6, -20}, {6, -20}, {-6, 34}, {6, 34}};

/// The line along which the hangar, the road and the trees stand.
float BaseY() {
    // With a visible height of 240 this gives 105.
    return LOT_VISIBLE_HEIGHT * 0.5f - 15;
}

} // namespace

HelipadLot::HelipadLot(int index) : TravelLot(index, Travel::Air) {
    AddEnclosure();
    AddBuildings();
    AddPad(AddAsphalt());
    AddPeople(WorkerType::Helipad, HELIPAD_WORKER_SAYINGS);
}

void HelipadLot::AddEnclosure() {
    AddFloor("Region/Farm/bg/empty");
    AddWalkway();
    // Beside any other neighbour this lot adds no left wall.
    if (_park->IsLotOfKind(index - 1, LotKind::LaunchPad))
        AddTiles("Walls/wallL_entrance", {0, WALKWAY_HEIGHT, WALL_WIDTH, wallHeight()});
    AddRightWall(wallHeight());
    // The tower stands in for the end of the fence.
    AddFence()->SetWidth(LOT_WIDTH - TOWER_WIDTH);
}

void HelipadLot::AddBuildings() {
    const float baseY = BaseY();
    AddCollidable(TOWER, LOT_WIDTH - 33.5f, 54);
    AddCollidable(HANGAR, 24, baseY + 75);
    AddCollidable(TRUCK, 46, baseY + 10);
    for (const float x : {8.0f, 40.0f, 72.0f})
        AddCollidable(EntranceCD::smallTreeCD, x, baseY - 12);
    AddCollidable(ConstructionCD::coneCD, 58, baseY + 7);
    AddCollidable(ConstructionCD::coneCD, 13, baseY - 4);

    // The button is a child of the lot itself, so its position needs LOT_X and LOT_Y, which the
    // positions of the props leave out.
    auto* hangarButton = Place<SimpleButton>(this, {LOT_X + 24, LOT_Y + baseY + 50}, "", 54, 80,
                                             SimpleButtonColor::Blue, TapOn::Release);
    hangarButton->SetAlpha(0);
    hangarButton->SignalTap.Connect([] { OpenHangar(Travel::Air); });
}

Vector2 HelipadLot::AddAsphalt() {
    const float baseY = BaseY();
    const float roadY = baseY + 3.5f;
    const FSprite* apron = AddSprite(PATH + "asphalt0", {24, baseY + 4}, CENTER);
    // The apron is anchored at its centre, so the road starts half a width to its right: an apron
    // 60 wide ends at 24 + 30 = 54. The junction and the bend are anchored at their left edges, so
    // there the full width counts.
    const Rect road{apron->x() + apron->width() / 2, roadY - 10, (LOT_WIDTH - 74) / 2, 20};
    AddTiles(PATH + "asphalt1", road);
    const FSprite* junction = AddSprite(PATH + "asphalt2", {road.x + road.width, roadY + 2}, LEFT);
    const FSprite* bend = AddSprite(PATH + "asphalt3", {junction->x() + junction->width(), roadY}, LEFT);
    // The path hangs from the lower edge of the bend. Its own lower end lies at 48.5 less half the
    // bend's height, since baseY cancels out; a bend 20 high puts it at 38.5.
    const float pathLength = baseY - 45;
    AddTiles(PATH + "asphalt4", {bend->x() + 4, roadY - bend->height() / 2 - pathLength, 13, pathLength});
    return {junction->x() + junction->width() / 2, junction->y() + junction->height() / 2 + 28};
}

void HelipadLot::AddPad(Vector2 middle) {
    AddSprite(PATH + "asphalt_pad", middle, CENTER);
    entityArea->AddBlockingRect(QVRect{middle.x - 25, middle.y - 10, 50, 20});

    // The lights and the vehicle are centred 5 below the middle of the asphalt, while the blocked
    // area is centred on that middle.
    const Vector2 padCenter{middle.x, middle.y - 5};
    for (const Vector2 offset : PAD_LIGHTS)
        Place<FSprite>(_backgroundContainer, padCenter + offset, PATH + "light_on");
    SetPad(padCenter);

    auto* rescueButton = Place<SimpleButton>(this, padCenter + Vector2{LOT_X, LOT_Y + 25}, "", 50, 70,
                                             SimpleButtonColor::Cyan, TapOn::Release);
    rescueButton->SetAlpha(0);
    // The destination can change while the lot stands, so the check looks it up anew instead of
    // capturing it.
    rescueButton->SetEnableCheck([] { return DestinationOf(Travel::Air) != nullptr; });
    rescueButton->SignalTap.Connect(this, &HelipadLot::AskToStartRescue);
}

std::string HelipadLot::GetVisitorSaying() const {
    return HELIPAD_VISITOR_SAYINGS.GetRandomItem();
}
