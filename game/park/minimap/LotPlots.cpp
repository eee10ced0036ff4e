/*
 * Makes the minimap's tile for a lot by stacking sprites on a Plot. MakeLotPlot chooses by the
 * lot's kind: pens get a PenPlot, whose badges follow the pen's mode through Update, and the other
 * kinds get a fixed picture.
 */
#include "game/park/minimap/LotPlots.h"

#include "framework/sprites/FSprite.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/park/lots/garden/GardenLotData.h"
#include "game/park/lots/habitat/PenLotData.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr Vector2 BADGE_POSITION{5, -10};

std::string BackdropOf(const RegionData* region) {
    return "Explore/" + region->slug + "/PlotBG";
}

// Sprites are added in the order of the names, so a backdrop must come before its icon.
Plot* MakePicturePlot(int index, std::initializer_list<std::string_view> elementNames) {
    auto* plot = Make<Plot>(index);
    for (const std::string_view name : elementNames)
        plot->AddNew<FSprite>(name);
    return plot;
}

} // namespace

PenPlot::PenPlot(PenData* penData, int index) : Plot(index), penData(penData) {
    const AnimalData* animal = penData->animalData;
    AddNew<FSprite>(BackdropOf(animal->region));
    // The animal's own picture in faint black, one unit lower, serves as its shadow and goes in
    // before the real one.
    Place<FSprite>(this, {0, -1}, animal->bigElement())->SetColor({0, 0, 0, 0.2f});
    AddNew<FSprite>(animal->bigElement());
    // Both badges share one spot. A pen has a single mode, so at most one of them shows.
    _sleepBadge = Place<FSprite>(this, BADGE_POSITION, "Minimap/Badge_Asleep");
    _buildBadge = Place<FSprite>(this, BADGE_POSITION, "Minimap/Badge_Construction");
    PenPlot::Update();
}

void PenPlot::Update() {
    _sleepBadge->SetIsVisible(penData->penMode() == PenMode::Sleeping);
    _buildBadge->SetIsVisible(penData->penMode() == PenMode::Building);
}

Plot* MakeLotPlot(const LotData& lotData, int index) {
    switch (lotData.kind) {
    case LotKind::Pen: return Make<PenPlot>(PenLotData::PenOf(&lotData), index);
    case LotKind::Garden:
        // The cast is unchecked and relies on the kind matching the lot's real type.
        return MakePicturePlot(
            index, {BackdropOf(static_cast<const GardenLotData&>(lotData).region), "Minimap/Plot_TrophyIcon"});
    case LotKind::Office: return MakePicturePlot(index, {"Minimap/Plot_Office"});
    case LotKind::TimeMachine: return MakePicturePlot(index, {"Minimap/Plot_TimeMachine"});
    case LotKind::HoldingPen: return MakePicturePlot(index, {"Minimap/Plot_HoldingPen"});
    case LotKind::LaunchPad: return MakePicturePlot(index, {"Minimap/Plot_LaunchPad"});
    case LotKind::Helipad: return MakePicturePlot(index, {"Minimap/Plot_Helipad"});
    case LotKind::Entrance: return MakePicturePlot(index, {"Minimap/Plot_Entrance"});
    // Listed without a default case, so that compilers can warn when a new kind is not handled.
    // End falls through to the empty tile.
    case LotKind::End: break;
    }
    return MakePicturePlot(index, {"Minimap/Plot_Empty"});
}
