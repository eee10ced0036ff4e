/*
 * Builds the main menu: a greeting picked at random above six buttons that open a panel or a
 * popup. Setup has to run first, because the bottom row is placed from the panel's height. The
 * buttons share one helper, which takes a callback without arguments, so each destination is
 * wrapped in a small function.
 */
#include "game/ui/menus/MainMenuPanel.h"

#include "framework/qv/QVRandom.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/events/tutorial/TipsPopup.h"
#include "game/services/promotion/MoreGamesPopup.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SimpleButton.h"

namespace {

// The array's size is deduced from the list, so a greeting can be added or removed without
// touching a count.
constexpr std::array GREETINGS{"Whatcha wanna do?", "What's cooking?",  "What's poppin?", "Lookin good!",
                               "Whaddya want?",     "Hey there!",       "What's up?",     "Where to, boss?",
                               "Where to?",         "What's the plan?", "I'm a menu!"};

// Taking the panel type as a template argument gives each panel a plain function without
// parameters, which fits Callback<> without a lambda per button.
template <PanelType panelType>
void Open() {
    Core::panelManager->ShowPanel(panelType);
}

void ShowTips() {
    Core::popupManager->Show<TipsPopup>();
}

void ShowMoreGames() {
    Core::popupManager->Show<MoreGamesPopup>();
}

} // namespace

MainMenuPanel::MainMenuPanel() : Panel(PanelType::MainMenu) {
    Setup(Config::PANEL_WIDTH, 180);
    isShortPanel = true;
    AddGreeting();
    AddButtons();
}

void MainMenuPanel::AddGreeting() {
    // Drawn once, in the constructor, so the greeting stays the same for as long as this panel
    // object lives.
    Place<DualLabel>(contentContainer, {0, -14}, KJFonts::MEDIUM_BOLD, QVRandom::GetRandomItem(GREETINGS));
}

void MainMenuPanel::AddButtons() {
    using Skin = SimpleButtonColor;
    AddButton("Store", Skin::MenuOrange, {100, 32}, {0, -40}, Open<PanelType::Store>)->GuardByProtectedMode();
    AddButton("Tips & Help", Skin::Cyan, {100, 32}, {0, -73}, ShowTips);
    AddButton("Credits", Skin::Purple, {100, 24}, {0, -102}, Open<PanelType::Credits>);
    AddButton("More Games", Skin::Purple, {100, 24}, {0, -127}, ShowMoreGames)->GuardByProtectedMode();
    // The last row is measured from the bottom edge: with a height of 180, y is -158. The widths
    // of 50 and 44 span -50 to 0 and 6 to 50, so the pair lines up with the buttons of width 100
    // above and leaves a gap of 6.
    AddButton("Options", Skin::Orange, {50, 30}, {-25, 22 - height}, Open<PanelType::Options>);
    AddButton("Stats", Skin::Orange, {44, 30}, {28, 22 - height}, Open<PanelType::Stats>);
}

SimpleButton* MainMenuPanel::AddButton(std::string_view title, const SimpleButtonColor& color, Vector2 size,
                                       Vector2 position, Callback<> onTap) {
    auto* button = Place<SimpleButton>(contentContainer, position, title, size.x, size.y, color, TapOn::Press);
    button->SignalTap.Connect(this, std::move(onTap));
    return button;
}
