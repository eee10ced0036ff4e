#pragma once

#include "game/ui/panels/Panel.h"

class DualLabel;
class MultiDualLabel;
class PenData;
class Plot;
class PlotScroller;
class ToyStoreGroup;

/// The ball shop: a strip to choose a pen from, and a row for each toy that it could have.
class ToyConfigPanel final : public Panel {
public:
    /// There must be a park on screen, and a pen in it.
    static bool CanOpen();

    ToyConfigPanel();
    ~ToyConfigPanel() override;

    void Disable() override;
    void HandleUpdate() override;
    /// Takes the park's view to the chosen pen, if the player chose one.
    void HandleCloseTapped() override;
    void HandleToyChange();

private:
    void AddPenStrip();
    void AddPenStatus();
    void SetupStoreGroups();
    void UpdateActivePen();
    void HandlePlotTapped(Plot* plot);

    Ref<PenData> _activePen;
    bool _didChangePen = false;
    Ref<PlotScroller> _penStrip;
    Ref<DualLabel> _penTitle;
    Ref<FContainer> _penIcons;
    Ref<MultiDualLabel> _toyStatus;
    std::vector<Ref<ToyStoreGroup>> _groups;
};
