/*
 * Slides panels up from behind the navigation bar and keeps the blocker, the popups and the bar's
 * buttons in step with them. _currentPanel is the single record of what is open. A closing panel
 * leaves it at once but stays on the layer until its tween ends, so two panels can be visible
 * during a change.
 */
#include "game/ui/panels/PanelManager.h"

#include "framework/qv/QVListExtensions.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/ui/panels/NavBar.h"
#include "game/ui/panels/Panel.h"
#include "game/ui/panels/PanelFactory.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Blocker.h"

namespace {

/// Where a panel's top edge is while the navigation bar hides it.
float HiddenY() {
    return Config::NAVBAR_HEIGHT - Config::HALF_HEIGHT;
}

} // namespace

PanelManager::PanelManager() : _blocker(Make<Blocker>(this, Blocker::DIMMING)) {
    _blocker->SignalPress.Connect(this, &PanelManager::CloseOpenPanels);
}

PanelType PanelManager::currentPanelType() const {
    return _currentPanel ? _currentPanel->panelType : PanelType::None;
}

void PanelManager::ShowPanel(PanelType panelType) {
    if (panelType == PanelType::None) {
        CloseOpenPanels();
        return;
    }
    // Looked up before anything closes, so that a type without a maker leaves the open panel as it
    // is. Asking for the type already open does nothing either.
    const PanelMaker makePanel = FindPanelMaker(panelType);
    if (!makePanel || panelType == currentPanelType())
        return;

    // Must be read before CloseCurrentPanel clears _currentPanel. The old panel takes 0.25 seconds
    // to leave, so the new one starts 0.05 seconds before it is gone.
    const float delay = _currentPanel ? 0.2f : 0.0f;
    CloseCurrentPanel();
    SlideIn(makePanel(), delay);
    Core::popupManager->ToggleVisible(panelType != PanelType::Store);
    Core::navBar->UpdateStatus();
}

void PanelManager::SlideIn(Panel* panel, float delay) {
    AddChild(_currentPanel = panel);
    panel->SetY(HiddenY());
    // With a height of 300 and an inset of 20, the top edge stops 280 above the bar, or 300 for a
    // short panel.
    const float rise = panel->height - (panel->isShortPanel ? 0 : Config::SAFE_Y_TOP);
    Tweens::To(panel, 0.3f).y(HiddenY() + rise).backOut().delay(delay);

    const float contentY = panel->contentContainer->y();
    // The content starts 30 lower and takes slightly longer, so it settles after the sheet.
    panel->contentContainer->SetY(contentY - 30);
    Tweens::To(panel->contentContainer, 0.37f).y(contentY).backOut().delay(delay);

    FXPlayer::PanelSlideOpen();
    _blocker->Show();
}

void PanelManager::CloseCurrentPanel() {
    // Cleared first, so currentPanel() is null from here on and a second call during the slide
    // finds nothing to close.
    Panel* panel = std::exchange(_currentPanel, nullptr);
    if (!panel)
        return;
    panel->Disable();
    // The opening tween may still be running or waiting out its delay, and would compete for the
    // same y.
    Tweens::Kill(panel);
    Tweens::To(panel, 0.25f).y(HiddenY()).expoInOut().removeWhenComplete();
    Tweens::Kill(panel->innerContainer);
    Tweens::To(panel->innerContainer, 0.25f).y(0).expoInOut();
}

void PanelManager::CloseOpenPanels() {
    CloseCurrentPanel();
    Core::popupManager->ToggleVisible(true);
    _blocker->Hide();
    // Comes after the panel is closed, because it also updates the bar, which reads the current
    // panel.
    ClearHistory();
}

void PanelManager::ClearHistory() {
    _previousPanelTypes.clear();
    Core::navBar->UpdateStatus();
}

void PanelManager::GoBack() {
    // An empty history becomes None, which ShowPanel treats as closing.
    ShowPanel(_previousPanelTypes.empty() ? PanelType::None : Pop(_previousPanelTypes));
}
