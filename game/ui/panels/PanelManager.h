#pragma once

#include "framework/scene/FContainer.h"
#include "game/ui/panels/PanelType.h"

class Blocker;
class Panel;

/// The layer of panels, of which at most one is open.
class PanelManager final : public FContainer {
public:
    PanelManager();

    /// Opens a panel in place of the open one. `None` closes that; a kind without a panel leaves it alone.
    void ShowPanel(PanelType panelType);
    void CloseOpenPanels();
    /// Opens the previous panel. No history is kept at present, so it closes the open one.
    void GoBack();
    void ClearHistory();

    Panel* currentPanel() const { return _currentPanel; }
    /// `None` while no panel is open.
    PanelType currentPanelType() const;
    bool IsShowing() const { return _currentPanel != nullptr; }
    const std::vector<PanelType>& previousPanelTypes() const { return _previousPanelTypes; }

private:
    void SlideIn(Panel* panel, float delay);
    void CloseCurrentPanel();

    Ref<Blocker> _blocker;
    Ref<Panel> _currentPanel;
    std::vector<PanelType> _previousPanelTypes;
};
