#pragma once

#include "game/core/KJDestroyable.h"
#include "game/ui/panels/Panel.h"

class PlotScroller;

/// The open space requests, under a strip of the animals that wait in the Space Pen.
class QuestListPanel final : public Panel, public KJDestroyable {
public:
    QuestListPanel();

    /// The panel goes when it is closed, so there is nothing to take apart.
    void Destroy() override {}

    /// Builds the strip and the rows anew. The strip stays where it was scrolled to.
    void Refresh();
    void HandleUpdate() override;

private:
    void AddHeading();
    void RefreshHeldAnimals();
    void RefreshRows();

    Ref<PlotScroller> _holdingPenScroller;
    Ref<FContainer> _rows;
};
