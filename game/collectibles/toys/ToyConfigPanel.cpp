/*
 * Runs the shop around one active pen, which starts as the first in the park's records and changes
 * when a plot is tapped. UpdateActivePen carries that choice to the title, the status line and the
 * toy rows. The rows change the pen through ToyShop::SetToy, which calls back into HandleToyChange
 * to refresh both the rows and the strip. On closing, the park moves to the active pen if a plot
 * was tapped.
 */
#include "game/collectibles/toys/ToyConfigPanel.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/items/ToyManager.h"
#include "game/collectibles/toys/PenToyPlot.h"
#include "game/collectibles/toys/ToyStoreGroup.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/VivarData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/habitat/PenLotData.h"
#include "game/ui/plots/PlotScroller.h"
#include "game/ui/widgets/AnimalIcon.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/Well.h"

bool ToyConfigPanel::CanOpen() {
    return VivarSection::instance && !Core::vivarData->penDatas.empty();
}

// CanOpen must hold beforehand: the first pen is taken from the list without a test for an empty
// one, and AddPenStrip uses the park section directly. UpdateActivePen comes after the three
// building steps because it fills labels and rows that they create.
ToyConfigPanel::ToyConfigPanel() : Panel(PanelType::ToyConfig), _activePen(Core::vivarData->penDatas.front()) {
    extraHeight = 250;
    SetupFullWidth("Toys/ToyConfigBG");
    Place<DualLabel>(contentContainer, {0, -15}, KJFonts::MEDIUM_BOLD, "The Ball Shop")->SetScale(1.5f);
    AddPenStrip();
    AddPenStatus();
    SetupStoreGroups();
    UpdateActivePen();
    Tutor::DoManageToysTutorial();
}

// Defined here because the header merely forward-declares the types that the Ref members hold.
ToyConfigPanel::~ToyConfigPanel() = default;

void ToyConfigPanel::Disable() {
    Panel::Disable();
    _penStrip->SignalPlotTap.DisconnectAll();
}

void ToyConfigPanel::HandleUpdate() {
    // Set ahead of the base update, so that the flag already tells of the strip's present drag
    // when that update runs.
    isOtherThingDragging = _penStrip->isDragging();
    Panel::HandleUpdate();
}

void ToyConfigPanel::HandleCloseTapped() {
    Panel::HandleCloseTapped();
    if (_didChangePen && VivarSection::instance)
        VivarSection::instance->GoToPen(_activePen);
}

// Asks all plots and not just the active one, since a purchase can finish for a pen that is no
// longer active. Plots whose toy is unchanged return early.
void ToyConfigPanel::HandleToyChange() {
    UpdateActivePen();
    for (Plot* plot : _penStrip->plots())
        static_cast<PenToyPlot*>(plot)->UpdateToy();
}

void ToyConfigPanel::AddPenStrip() {
    std::vector<Ref<Plot>> plots;
    for (const LotData* lotData : VivarSection::instance->GetLotDatas()) {
        // Lots without a pen are skipped, and the index counts plots, not lots: if the second of
        // three lots has no pen, the plots are numbered 0 and 1.
        if (PenData* pen = PenLotData::PenOf(lotData))
            plots.emplace_back(Make<PenToyPlot>(pen, static_cast<int>(plots.size())));
    }
    PlaceDarkFrame(contentContainer, {0, -51}, {width + 10, 46}, 0.7f);
    _penStrip = Place<PlotScroller>(contentContainer, {0, -52}, width, std::move(plots));
    _penStrip->SignalPlotTap.Connect(this, &ToyConfigPanel::HandlePlotTapped);
    // The active pen comes from the park's records while the strip follows the lots, so its plot
    // is searched for and not assumed to be the first.
    for (Plot* plot : _penStrip->plots()) {
        if (static_cast<PenToyPlot*>(plot)->penData == _activePen)
            _penStrip->Frame(*plot);
    }
}

void ToyConfigPanel::AddPenStatus() {
    _penTitle = Place<DualLabel>(contentContainer, {0, -85}, KJFonts::MEDIUM_BOLD, "");
    _penIcons = Place<FContainer>(contentContainer, {0, -85});
    _toyStatus = Place<MultiDualLabel>(contentContainer, {0, -97});
    _toyStatus->AddLabel(KJFonts::SMALL, "CURRENT BALL:  ")->SetAlpha(0.7f);
    _toyStatus->AddLabel(KJFonts::SMALL_BOLD, "");
}

void ToyConfigPanel::SetupStoreGroups() {
    constexpr float PITCH = ShopRow::HEIGHT + 1;
    float rowY = -121;
    for (const ToyData* toy : Core::toyManager->allToyDatas) {
        _groups.emplace_back(Place<ToyStoreGroup>(contentContainer, {0, rowY}, toy, width));
        rowY -= PITCH;
    }
    EnableScrolling(static_cast<float>(_groups.size()) * PITCH + 111 - height);
}

void ToyConfigPanel::UpdateActivePen() {
    const AnimalData* animal = _activePen->animalData;
    _penTitle->SetText(animal->titlePlural);
    // The icons are placed from the width of the new text, so the text is set first. A title 80
    // wide puts them at -55 and 53, the left one mirrored.
    const float halfWidth = _penTitle->textWidth() / 2;
    _penIcons->RemoveAllChildren();
    Place<AnimalIcon>(_penIcons, {-halfWidth - 15, 0}, animal)->SetScaleX(-1);
    Place<AnimalIcon>(_penIcons, {halfWidth + 13, 0}, animal);

    // The last label is the one that AddPenStatus leaves empty for the toy's name; a label added
    // after it there would be overwritten instead. The new text changes the width, so the line is
    // aligned again.
    _toyStatus->labels().back()->SetText(_activePen->toy ? ToUpper(_activePen->toy->title) : "NONE");
    _toyStatus->Align(0.5f);
    for (ToyStoreGroup* group : _groups)
        group->UpdateWithPenData(_activePen);
}

void ToyConfigPanel::HandlePlotTapped(Plot* plot) {
    FXPlayer::MinimapPlotTap();
    _penStrip->Frame(*plot);
    _activePen = static_cast<PenToyPlot*>(plot)->penData;
    // Any tap counts as a choice, even one on the pen that was already active.
    _didChangePen = true;
    UpdateActivePen();
}
