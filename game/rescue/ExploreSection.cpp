/*
 * Hosts one trip page at a time, from its arrival to the way back to the park, and can be reached
 * through `instance` until it is destroyed.
 */
#include "game/rescue/ExploreSection.h"

#include "game/app/Core.h"
#include "game/catalogue/RegionData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/VivarSection.h"
#include "game/rescue/ScratchPage.h"
#include "game/ui/sections/SectionManager.h"

ExploreSection::ExploreSection(RegionData* region) : Section(SectionType::Explore) {
    instance = this;
    ShowPage(Make<ScratchPage>(region));
    Tutor::HandleExploreSectionStart();
}

void ExploreSection::Destroy() {
    instance = nullptr;
    ClosePage();
}

void ExploreSection::ShowPage(ScratchPage* page) {
    // Chosen before `ClosePage`, which clears `_currentPage`: a page that replaces another waits
    // 0.55 s, the first one 0.2 s.
    const float delay = _currentPage ? 0.55f : 0.2f;
    ClosePage();
    isOnGameOver = false;
    currentRegion = page->region;
    _currentPage = page;
    // Lines up the page's top edge with the top of the screen, whatever the page's height.
    page->SetY(Config::HALF_HEIGHT - page->height / 2);
    page->Show(delay);
    AddChild(page);
}

void ExploreSection::ReturnToVivar() const {
    constexpr VivarSectionCommand AT_HELIPAD{[](const VivarSection& park) { return park.helipadIndex; }};
    constexpr VivarSectionCommand AT_LAUNCH_PAD{[](const VivarSection& park) { return park.launchPadIndex; }};
    Core::sectionManager->ShowSection(SectionType::Vivar, currentRegion->isSpaceRegion ? AT_LAUNCH_PAD : AT_HELIPAD);
}

void ExploreSection::ClosePage() {
    if (_currentPage)
        _currentPage->Close();
    _currentPage = nullptr;
}
