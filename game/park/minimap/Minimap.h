#pragma once

#include "game/ui/panels/Panel.h"

class Plot;
class PlotScroller;
class SimpleButton;
class VivarSection;
struct SimpleButtonColor;

/// Takes the player to any lot: by a button for the service lots, or by a row of tiles for them all.
class Minimap final : public Panel {
public:
    explicit Minimap(const VivarSection& park);

    void Disable() override;

private:
    void AddBackground();
    void AddJumpButtons();
    void AddSpaceButtons();
    /// Columns run from -1 to 1; row 1 is the upper one.
    SimpleButton* AddJumpButton(std::string_view title, const SimpleButtonColor& color, float column, float row,
                                int VivarSection::*lotIndex);
    void AddPlots(const VivarSection& park);
    void HandlePlotTap(Plot* plot);

    Ref<PlotScroller> _mapScroller;
};
