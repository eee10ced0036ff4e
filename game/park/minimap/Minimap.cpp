/*
 * Builds the map panel and turns taps into jumps across the park. Service buttons carry a pointer
 * to the VivarSection member that holds their lot's index, while tiles carry their own index. Both
 * routes meet in JumpTo, which moves the park's view and closes the open panels.
 */
#include "game/park/minimap/Minimap.h"

#include "framework/buttons/FSliceButton.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/RegionData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/records/VivarData.h"
#include "game/park/VivarSection.h"
#include "game/park/minimap/LotPlots.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/plots/PlotScroller.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SimpleButton.h"

namespace {

using Skin = SimpleButtonColor;

float ButtonWidth() {
    return (Config::WIDTH - 4) / 3;
}

/// The park may have lost lots since the map was drawn.
void JumpTo(int lotIndex) {
    // An index past the end is cut to the last lot: with endIndex at 12, a tile for lot 15 leads
    // to 12. The panels close even when there is no park.
    if (VivarSection* park = VivarSection::instance)
        park->GoToLot(std::min(lotIndex, park->endIndex), false);
    Core::panelManager->CloseOpenPanels();
}

} // namespace

Minimap::Minimap(const VivarSection& park) : Panel(PanelType::Minimap) {
    isShortPanel = true;
    // The size is set before the parts are added, because the background and the row of tiles are
    // measured from it.
    width = Config::WIDTH;
    height = 102;
    AddBackground();
    AddJumpButtons();
    AddSpaceButtons();
    AddPlots(park);
}

void Minimap::Disable() {
    Panel::Disable();
    _mapScroller->DisableSingleTouch();
}

void Minimap::AddBackground() {
    _bg = Place<FSliceButton>(contentContainer, {0.25f, 0.33f}, width + 10, height + extraHeight, "Minimap/MinimapBG",
                              "Minimap/MinimapBG");
    _bg->SetAnchorY(1);
}

void Minimap::AddJumpButtons() {
    AddJumpButton("OFFICE", Skin::Orange, -1, 1, &VivarSection::adminIndex);
    AddJumpButton("HELIPAD", Skin::Cyan, -1, 0, &VivarSection::helipadIndex);
    AddJumpButton("ENTRANCE", Skin::Pink, 0, 0, &VivarSection::entranceIndex);
    AddJumpButton("END", Skin::MenuOrange, 1, 0, &VivarSection::endIndex);
}

// Both buttons are made whether or not quests are open. Until then they are blank, disabled and
// faint, and a note lies over the pair.
void Minimap::AddSpaceButtons() {
    const bool canQuest = Core::questManager->canQuest;
    const Skin& moonSkin = Core::animalPedia->GetRegionWithSlug("Moon")->theme.simpleButtonColor;
    const std::array buttons{
        AddJumpButton(canQuest ? "SPACEPEN" : "", Skin::Purple, 0, 1, &VivarSection::holdingPenIndex),
        AddJumpButton(canQuest ? "LAUNCHPAD" : "", moonSkin, 1, 1, &VivarSection::launchPadIndex)};
    if (canQuest)
        return;

    for (SimpleButton* button : buttons) {
        button->SetIsEnabled(false);
        button->SetAlpha(0.22f);
    }
    constexpr int NEEDED = Config::MAXED_PENS_NEEDED_TO_ENABLE_QUESTING;
    // Half a button's width is the midpoint between columns 0 and 1, so the note is centred over
    // both buttons. With 5 pens needed and 3 ready, it asks for 2 more.
    Place<DualLabel>(
        contentContainer, {ButtonWidth() / 2, -14.5f}, KJFonts::SMALL,
        fmt::format("Max out {} pens\n({} more needed)", NEEDED, NEEDED - Core::vivarData->GetNumHoldablePens()));
}

SimpleButton* Minimap::AddJumpButton(std::string_view title, const Skin& color, float column, float row,
                                     int VivarSection::*lotIndex) {
    // Columns are one button wide and rows 24 apart. With buttons 60 wide, column 1 of row 1 lies
    // at 60, -15.
    auto* button = Place<SimpleButton>(contentContainer, {column * ButtonWidth(), row * 24 - 39}, title, ButtonWidth(),
                                       25.0f, color, TapOn::Press, KJFonts::SMALL);
    button->mainLabel->SetX(button->mainLabel->x() + 0.5f);
    // The index is read from the park at the time of the tap, so a button still finds its lot
    // after the lots have shifted.
    button->SignalTap.Connect(this, [lotIndex] {
        if (const VivarSection* park = VivarSection::instance)
            JumpTo(park->*lotIndex);
    });
    return button;
}

void Minimap::AddPlots(const VivarSection& park) {
    Place<FSliceSprite>(contentContainer, {0, 27 - height}, "UI/Rounded2_InnerShadow_Dark", width + 10,
                        PlotScroller::HEIGHT, 4, 4, 4, 4)
        ->SetAlpha(0.4f);

    std::vector<Ref<Plot>> plots;
    // The size before each insertion becomes the tile's index, so tiles are numbered by their
    // place in the park's list. HandlePlotTap relies on this when it passes the index on as a lot.
    for (const LotData* lotData : park.GetLotDatas())
        plots.emplace_back(MakeLotPlot(*lotData, static_cast<int>(plots.size())));
    // Taken before the list is moved into the scroller. The move hands over the references and
    // leaves the plots where they are, so the pointer stays good. An active index outside the list
    // throws here.
    const Plot* activePlot = plots.at(park.activeLotIndex());

    _mapScroller = Place<PlotScroller>(contentContainer, {0, 26 - height}, width, std::move(plots));
    _mapScroller->Frame(*activePlot);
    _mapScroller->CenterOn(*activePlot);
    _mapScroller->SignalPlotTap.Connect(this, &Minimap::HandlePlotTap);
}

void Minimap::HandlePlotTap(Plot* plot) {
    FXPlayer::MinimapPlotTap();
    _mapScroller->Frame(*plot);
    JumpTo(plot->index);
}
