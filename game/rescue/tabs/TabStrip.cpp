/*
 * Keeps the row of tabs and passes news of finds to the right one. To close a tab is to start its
 * slide. When that ends, a callback takes the tab out of the scene and the list, and the rest
 * close ranks. Until then it still counts as part of the row, though no longer as open.
 */
#include "game/rescue/tabs/TabStrip.h"

#include "framework/qv/QVRandom.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/style/KJFonts.h"
#include "game/rescue/ScratchData.h"
#include "game/rescue/tabs/AnimalScratchTab.h"
#include "game/rescue/tabs/GlimScratchTab.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PlateLabel.h"
#include "game/ui/widgets/PopIn.h"

namespace {

bool IsOpen(const ScratchTab* tab) {
    return tab->isShowing();
}

} // namespace

TabStrip::TabStrip(const RegionData* region, const ScratchData& scratchData) {
    for (AnimalData* animal : scratchData.animals)
        _tabs.emplace_back(AddNew<AnimalScratchTab>(animal));
    for (int i = 0; i < scratchData.glimTokenCount; i++)
        _tabs.emplace_back(AddNew<GlimScratchTab>(region));
    QVRandom::Shuffle(_tabs);

    // Needs a loop of its own, since a tab's x depends on how many there are. The delays run 0.3,
    // 0.5, 0.7 and so on, with each sound timed to its tab.
    for (std::size_t i = 0; i < _tabs.size(); i++) {
        const float delay = 0.3f + 0.2f * static_cast<float>(i);
        _tabs[i]->SetX(GetTabX(i));
        _tabs[i]->Show(delay);
        FXPlayer::ShowRescueTab(delay);
    }
}

void TabStrip::ShowPiecesFound(const AnimalData* animal, int count) {
    FindTab(animal)->LightDots(count);
}

void TabStrip::ShowGlimFound() {
    // Token tabs are interchangeable, so the first open one with an unlit dot will do.
    // `CloseGlimTab` then looks for one that is lit, so it has to come after this.
    FindGlimTab(0)->LightDots(1);
}

void TabStrip::CloseTab(const AnimalData* animal) {
    Close(FindTab(animal), 0);
}

void TabStrip::CloseGlimTab() {
    Close(FindGlimTab(1), 0);
}

void TabStrip::CloseAllTabs(float delay) {
    for (ScratchTab* tab : _tabs)
        Close(tab, delay);
}

bool TabStrip::HasOpenTabs() const {
    return std::ranges::any_of(_tabs, IsOpen);
}

void TabStrip::ShowFoundAll() {
    _foundAllLines = Place<FContainer>(this, {0, 4 - Config::SCRATCH_TAB_HEIGHT / 2});
    FadeIn(_foundAllLines->AddNew<PlateLabel>(KJFonts::MEDIUM_BOLD, "You rescued all the animals!"), 0.5f, 0.5f);
    auto* reminder = Place<PlateLabel>(_foundAllLines, {0, -15}, KJFonts::MEDIUM, "(keep exploring for coins!)");
    reminder->Blink(KJColors::LIGHT_YELLOW);
    FadeIn(reminder, 0.5f, 0.6f);
}

ScratchTab* TabStrip::FindTab(const AnimalData* animal) const {
    // The result is used unchecked, so the animal's tab must still be in the row.
    return *std::ranges::find_if(_tabs, [=](const ScratchTab* tab) {
        const auto* animalTab = dynamic_cast<const AnimalScratchTab*>(tab);
        return animalTab && animalTab->animal == animal;
    });
}

ScratchTab* TabStrip::FindGlimTab(int liveDotCount) const {
    return *std::ranges::find_if(_tabs, [=](const ScratchTab* tab) {
        return dynamic_cast<const GlimScratchTab*>(tab) && tab->isShowing() && tab->liveDotCount() == liveDotCount;
    });
}

void TabStrip::Close(ScratchTab* tab, float delay) {
    tab->Close(delay, {this, [this, tab] {
                           // The list's reference keeps the tab alive through the removal from the
                           // scene. The layout comes last because it counts the tabs that remain.
                           RemoveChild(tab);
                           std::erase_if(_tabs, [tab](const ScratchTab* other) { return other == tab; });
                           LayoutTabs();
                       }});
}

float TabStrip::GetTabX(std::size_t index) const {
    constexpr float SPACING = Config::SCRATCH_TAB_WIDTH + 3;
    // Three tabs stand at -1, 0 and 1 times the spacing, two at -0.5 and 0.5.
    return SPACING * (static_cast<float>(index) - static_cast<float>(_tabs.size() - 1) / 2);
}

void TabStrip::LayoutTabs() {
    // While another tab is sliding away the row waits, and the last to finish moves them all once.
    if (!std::ranges::all_of(_tabs, IsOpen))
        return;
    for (std::size_t i = 0; i < _tabs.size(); i++)
        Tweens::To(_tabs[i], 0.3f).x(GetTabX(i)).expoInOut();
}
