#pragma once

#include "game/ui/sections/Section.h"

class ScratchPage;

/// A visit to a region: one paid trip after another, each on a page of its own. Nothing of it is saved; whatever a
/// trip earns reaches the records as it is earned.
class ExploreSection final : public Section {
public:
    /// Null while another section is shown.
    static inline Weak<ExploreSection> instance;

    explicit ExploreSection(RegionData* region);

    void Destroy() override;

    /// Takes the place of the page that is on show.
    void ShowPage(ScratchPage* page);
    /// Leaves for the lot that the trip started from.
    void ReturnToVivar() const;

    ScratchPage* currentPage() const { return _currentPage; }

    RegionData* currentRegion = nullptr;
    /// The summary is up, so leaving loses nothing.
    bool isOnGameOver = false;

private:
    void ClosePage();

    Ref<ScratchPage> _currentPage;
};
