/*
 * Swaps sections behind a full-screen blocker. A request only notes the next type and data and
 * starts the fade. Once the screen is covered, `SwitchSection` destroys the old section, builds
 * the new one and uncovers it, and `Start` runs when the blocker has gone. Since
 * `_nextSectionType` begins as the park, the first switch builds that.
 */
#include "game/ui/sections/SectionManager.h"

#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/park/VivarSection.h"
#include "game/rescue/ExploreSection.h"
#include "game/rescue/road/BusSection.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/widgets/Blocker.h"

namespace {

Section* MakeSection(SectionType sectionType, const SectionData& sectionData) {
    // A trip needs its region: `std::get` throws if the data holds anything else, also when it is
    // empty as after `ForceShowSection`.
    if (sectionType == SectionType::Explore)
        return Make<ExploreSection>(std::get<RegionData*>(sectionData));

    if (sectionType == SectionType::Bus)
        return Make<BusSection>();

    if (sectionType == SectionType::Vivar)
        return Make<VivarSection>(sectionData);
    return Make<Section>(sectionType);
}

} // namespace

SectionManager::SectionManager() : _blocker(Make<Blocker>(AddNew<FContainer>(), 1.0f)) {
    _blocker->hideDuration = 0.4f;
    _blocker->SignalShowComplete = {this, &SectionManager::SwitchSection};
    _blocker->SignalHideComplete = {this, [this] { _currentSection->Start(); }};
    _blocker->ShowInstantly();
}

void SectionManager::ShowSection(SectionType sectionType, SectionData sectionData, float transitionDuration) {
    constexpr float SHORTEST_FADE = 0.01f;
    // This is tested first, so repeating a pending request swaps in the newer data and lets the
    // fade run on.
    if (sectionType == _nextSectionType) {
        _nextSectionData = sectionData;
    } else if (sectionType == currentSectionType()) {
        _nextSectionType = SectionType::None;
        _nextSectionData = {};
        _currentSection->UpdateWithData(sectionData);
        // Uncovers the section that never left. `Start` runs on it again when the blocker has
        // hidden.
        _blocker->Hide();
    } else {
        _currentSection->PrepareToClose();
        _nextSectionType = sectionType;
        _nextSectionData = sectionData;
        _blocker->Show(transitionDuration > 0 ? transitionDuration : SHORTEST_FADE);
    }
}

// Skips `PrepareToClose`; the old section still gets `Destroy`.
void SectionManager::ForceShowSection(SectionType sectionType) {
    _nextSectionType = sectionType;
    _nextSectionData = {};
    _blocker->Show(0.1f);
}

bool SectionManager::AskToLeaveMiniGame() const {
    switch (currentSectionType()) {
    case SectionType::Explore: KJUtils::ShowQuitRescue(); return true;
    case SectionType::Bus: KJUtils::ShowQuitFunkyBus(); return true;
    default: return false;
    }
}

void SectionManager::SwitchSection() {
    if (_currentSection) {
        _currentSection->Destroy();
        RemoveChild(_currentSection);
    }
    _currentSection = MakeSection(_nextSectionType, _nextSectionData);
    // At the back, so that the new section stays under the blocker.
    AddChildAtBack(_currentSection);
    _nextSectionType = SectionType::None;
    _nextSectionData = {};
    _blocker->Hide();
    Core::panelManager->CloseOpenPanels();
}
