/*
 * Creates six buttons once, holds them in Refs, and swaps them in and out of two slots as panels
 * open and close. Taps go to the panel manager, or through TellOpenPanel to the open panel itself.
 * The manager calls UpdateStatus after it has changed the panel, so the bar reads its buttons from
 * the manager's state instead of tracking its own taps. The strip between the slots is a button
 * too, and opens or closes the store.
 */
#include "game/ui/panels/NavBar.h"

#include "framework/buttons/FButton.h"
#include "framework/sprites/FSliceSprite.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/records/SettingsData.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/panels/Panel.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/sections/SectionManager.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SimpleButton.h"

namespace {

float ButtonHeight() {
    return Config::NAVBAR_HEIGHT + 9;
}

// In the Vivar section the tap opens the minimap. In another section it closes the panels first,
// then asks the section manager to leave.
void HandleMapTap() {
    if (Core::sectionManager->currentSectionType() == SectionType::Vivar) {
        Core::panelManager->ShowPanel(PanelType::Minimap);
    } else {
        Core::panelManager->CloseOpenPanels();
        Core::sectionManager->AskToLeaveMiniGame();
    }
}

/// A button that has just left the bar can still be offered a touch in the same frame, when no panel may be open.
template <void (Panel::*action)()>
void TellOpenPanel() {
    if (Panel* panel = Core::panelManager->currentPanel())
        (panel->*action)();
}

} // namespace

NavBar::NavBar() {
    AddBar();
    AddWell(Slot::Left);
    AddWell(Slot::Right);

    using Skin = SimpleButtonColor;
    _mapButton = MakeButton("MAP", Skin::Cyan, Slot::Right, HandleMapTap);
    _mapCloseButton = MakeButton("CLOSE", Skin::Red, Slot::Right, [] { Core::panelManager->CloseOpenPanels(); });
    _shareButton = MakeButton("SHARE", Skin::Pink, Slot::Right, TellOpenPanel<&Panel::DoShare>);
    _menuButton =
        MakeButton("MENU", Skin::MenuOrange, Slot::Left, [] { Core::panelManager->ShowPanel(PanelType::MainMenu); });
    _backButton = MakeButton("BACK", Skin::Orange, Slot::Left, [] { Core::panelManager->GoBack(); });
    _closeButton = MakeButton("CLOSE", Skin::Red, Slot::Left, TellOpenPanel<&Panel::HandleCloseTapped>);
    // Fills the slots for the first time, from the panel manager's current panel, so
    // Core::panelManager has to exist before the bar is made.
    UpdateStatus();
}

void NavBar::UpdateStatus() {
    const Panel* panel = Core::panelManager->currentPanel();
    SimpleButton* left = _menuButton;
    SimpleButton* right = _mapButton;
    // The minimap closes from the right slot and leaves MENU on the left. Another panel closes
    // from the left, or goes back there if there is history, and its right slot stays MAP unless
    // it asks for SHARE.
    if (panel && panel->panelType == PanelType::Minimap) {
        right = _mapCloseButton;
    } else if (panel) {
        left = Core::panelManager->previousPanelTypes().empty() ? _closeButton : _backButton;
        right = panel->shouldShowShare ? _shareButton : _mapButton;
    }
    Choose(left, {_menuButton, _backButton, _closeButton});
    Choose(right, {_mapButton, _mapCloseButton, _shareButton});
}

void NavBar::AddBar() {
    auto* bar = AddNew<FButton>("UI/NavBar/BG");
    bar->SetAnchor(0.5f, 0);
    // Seven units taller than the bar and lowered by two, so the image runs from -2 to
    // NAVBAR_HEIGHT + 5.
    bar->sprite()->SetSize(Config::WIDTH, Config::NAVBAR_HEIGHT + 7);
    bar->sprite()->SetY(-2);
    bar->SignalRelease.Connect(this, &NavBar::HandleBarTap);
}

void NavBar::AddWell(Slot slot) {
    // One unit wider and two taller than the button at the same position, so that a faint rim
    // remains round it.
    auto* well = Place<FSliceSprite>(this, PositionOf(slot), SimpleButtonColor::MenuOrange.path, 49, ButtonHeight() + 2,
                                     8, 8, 8, 8);
    well->SetColor(Color::black);
    well->SetAlpha(0.05f);
    well->MoveToBack();
}

// The new button is not on the bar yet: Choose adds it once its state comes up.
SimpleButton* NavBar::MakeButton(std::string_view title, const SimpleButtonColor& color, Slot slot, Callback<> onTap) {
    auto* button = Make<SimpleButton>(title, 48, ButtonHeight(), color, TapOn::Press);
    button->SetPosition(PositionOf(slot));
    button->mainLabel->SetY(3.5f);
    button->SignalTap.Connect(button, std::move(onTap));
    return button;
}

Vector2 NavBar::PositionOf(Slot slot) {
    const float x = Config::HALF_WIDTH - 21;
    // A button is NAVBAR_HEIGHT + 9 tall, so this centre puts its lower edge at -6, below the
    // bar's origin, and its upper edge 3 above NAVBAR_HEIGHT.
    return {slot == Slot::Left ? -x : x, ButtonHeight() / 2 - 6};
}

void NavBar::Choose(SimpleButton* chosen, std::initializer_list<SimpleButton*> candidates) {
    // Candidates are removed whether or not they are on the bar, so this relies on RemoveChild
    // accepting a node that is not a child.
    for (SimpleButton* button : candidates) {
        if (button != chosen)
            RemoveChild(button);
    }
    AddChild(chosen);
}

void NavBar::HandleBarTap() {
    Core::topEffectManager->ShowButtonHighlight(this, {0, Config::NAVBAR_HEIGHT / 2}, 76, Config::NAVBAR_HEIGHT,
                                                Color::white);
    // The open store is tested first, so toddler mode stops a tap from opening the store but not
    // from closing it.
    if (Core::panelManager->currentPanelType() == PanelType::Store)
        Core::panelManager->CloseOpenPanels();
    else if (!Core::settingsData->toddlerModeOn)
        Core::panelManager->ShowPanel(PanelType::Store);
}
