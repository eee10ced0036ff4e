/*
 * Lays out the office's lot with its building, trees, car park and visitors, and a footer that
 * opens the reviews and the statistics. The constructor asks the park once whether a garden lies
 * to the right, and that answer decides about the right side and the row of trees. Later,
 * HandleUpdate keeps the building's picture in step with the tier, and UpdateMode passes the lot's
 * tint on to the car park.
 */
#include "game/park/lots/office/AdminLot.h"

#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/ConfigSayings.h"
#include "game/core/economy/TierManager.h"
#include "game/core/style/SimpleButtonColor.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/office/CarPark.h"
#include "game/park/props/EntranceCD.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/widgets/Placing.h"

using namespace Config;

namespace {

/// So much of the lot's left side belongs to the car park.
constexpr float INSET = 10;
constexpr float TREE_SPACING = 14;

// Has to stay above the constants that use it, since they are initialised in the order in which
// they stand here.
const std::string PATH = "Region/AdminLot/";
const CollidableData TOP_GARDEN{.spritePath = PATH + "top_garden", .rect = {-16, -16, 32, 16}, .anchor = {0.5f, 0.9f}};
const CollidableData BOTTOM_GARDEN{
    .spritePath = PATH + "bottom_garden", .rect = {-16, -16, 32, 16}, .anchor = {0.5f, 0.9f}};
const CollidableData FENCE{.spritePath = "Walls/fence", .rect = {-9, -2, 18, 4}};
const CollidableData FENCE_POST{.spritePath = PATH + "objects/fencepost", .rect = {-4, -2, 8, 4}};
const CollidableData POST_LAMP{.spritePath = PATH + "objects/light_on", .anchor = {0.5f, 0.5f}};

// The lower of the two tiers by index: with a highest building tier of 5, tier 3 gives 3 and tier
// 7 gives 5.
const Tier* BuildingTier() {
    const TierManager& tiers = *Core::tierManager;
    return tiers.currentTier->index < tiers.maxAdminBuildingTier->index ? tiers.currentTier
                                                                        : tiers.maxAdminBuildingTier;
}

std::string BuildingElementName(const Tier* tier) {
    return PATH + "admin_building_" + tier->name;
}

// AddRightSide also uses this for the height of a garbage can, so moving the building moves that
// can too.
Vector2 BuildingPosition() {
    return {LOT_WIDTH / 2 + 2, LOT_VISIBLE_HEIGHT / 2 + 17};
}

void ShowReviews() {
    // The panel is opened by the tutorial's callback, not directly from the tap.
    Tutor::DoNewspapersTutorial([] { Core::panelManager->ShowPanel(PanelType::PaperSelect); });
}

} // namespace

AdminLot::AdminLot(int index) : Lot(index) {
    // A garden shares its plaza with the office.
    const bool isGardenToTheRight = _park->IsLotOfKind(index + 1, LotKind::Garden);
    AddTiles("Walls/concrete", {INSET, 0, LOT_WIDTH - INSET, LOT_HEIGHT + 5});
    if (!isGardenToTheRight)
        AddRightSide();
    AddBuilding();
    AddTrees(isGardenToTheRight);
    AddBoundaries();
    _carPark = Place<CarPark>(_backgroundContainer, {INSET, 0});
    // Visitors come last, when the props and the blocked strips are in place.
    AddVisitors({INSET, -5, LOT_WIDTH - INSET, LOT_VISIBLE_HEIGHT}, QVRandom::Range(5, 10));
}

void AdminLot::AddRightSide() {
    AddRightWall(LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT + 2);
    AddVisitorProp(FENCE, LOT_WIDTH, WALKWAY_HEIGHT + 1.5f);
    AddVisitorProp(FENCE_POST, LOT_WIDTH - 10, WALKWAY_HEIGHT + 2);
    AddVisitorProp(POST_LAMP, LOT_WIDTH - 10, WALKWAY_HEIGHT + 10);

    const float x = LOT_WIDTH - 12;
    AddVisitorProp(EntranceCD::garbageCanCD, x, BuildingPosition().y - 47);
    AddVisitorProp(EntranceCD::benchRightCD, x, LOT_VISIBLE_HEIGHT - 16);
    AddVisitorProp(EntranceCD::garbageCanCD, x, LOT_VISIBLE_HEIGHT - 25);
}

void AdminLot::AddBuilding() {
    const auto [x, y] = BuildingPosition();
    // Remembered here so that HandleUpdate does not set the same picture again on its first pass.
    _shownTier = BuildingTier();
    _building = AddVisitorProp(
        {.spritePath = BuildingElementName(_shownTier), .rect = {-51, -41, 102, 50}, .anchor = {0.5f, 0.4f}}, x, y);
    // The gardens stand 30 to either side of the building's middle. The left one keeps its scale
    // of 1, and the right one is mirrored with -1.
    for (const float side : {-1.0f, 1.0f}) {
        AddVisitorProp(TOP_GARDEN, x + 30 * side, y - 46)->holder->SetScaleX(-side);
        AddVisitorProp(BOTTOM_GARDEN, x + 30 * side, y - 64)->holder->SetScaleX(-side);
    }
    AddVisitorProp(EntranceCD::elphantTopiCD, x, y - 65);
}

void AdminLot::AddTrees(bool isGardenToTheRight) {
    // Rounded down to whole trees. Without a garden the row is 22 shorter and its middle lies
    // further left, which leaves room for the right side.
    const float count = std::floor((isGardenToTheRight ? LOT_WIDTH : LOT_WIDTH - 22) / TREE_SPACING);
    const float middle = LOT_WIDTH / 2 + (isGardenToTheRight ? 10.0f : -5.0f);
    // Spreads the trees evenly about the middle: 4 trees around x 100 stand at 79, 93, 107 and
    // 121.
    for (float i = 0; i < count; i++)
        AddVisitorProp(EntranceCD::smallTreeCD, middle + (i - (count - 1) / 2) * TREE_SPACING, LOT_VISIBLE_HEIGHT - 20);
}

void AdminLot::AddBoundaries() {
    // This strip covers x -37 to 13 and also closes the walkway on the left. The one on the right
    // starts only at WALKWAY_HEIGHT, so the walkway stays open there. The third shuts off the
    // back, from the trees upward, and reaches beyond both sides of the lot.
    BlockVisitors({INSET - 47, -1, 50, LOT_HEIGHT + 10});
    BlockVisitors({LOT_WIDTH - 8, WALKWAY_HEIGHT, 50, LOT_HEIGHT + 10});
    BlockVisitors({-50, LOT_VISIBLE_HEIGHT - 20, 2 * LOT_WIDTH, 50});
}

void AdminLot::HandleUpdate() {
    // The exchange stores the new tier and compares the old one, so the picture is set only when
    // the tier has changed.
    if (const Tier* tier = BuildingTier(); std::exchange(_shownTier, tier) != tier)
        _building->mainSprite->SetElementByName(BuildingElementName(tier));
}

void AdminLot::UpdateMode(float duration) {
    Lot::UpdateMode(duration);
    // The tint is read after the base class has handled the change, so the car park heads for the
    // one that applies from now on.
    _carPark->GoToTint(tint(), isGroovaing() ? 0.5f : 1.0f, duration);
}

std::string AdminLot::GetVisitorSaying() const {
    return ADMIN_VISITOR_SAYINGS.GetRandomItem();
}

AdminLotFooter::AdminLotFooter() {
    AddTitle("THE", " VIVAR OFFICE");
    AddButton("VIVAR\nREVIEWS", SimpleButtonColor::Purple, 74, -38, ShowReviews);
    AddButton("VIVAR\nSTATS", SimpleButtonColor::Orange, 74, 38,
              [] { Core::panelManager->ShowPanel(PanelType::Stats); });
}
