/*
 * Builds a panel with a title and one button, which asks for confirmation and then opens the store
 * unless protected mode is on.
 */
#include "game/ui/menus/CoinStatusPanel.h"

#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/Config.h"
#include "game/core/records/SettingsData.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"

namespace {

void AskToGoToBanana() {
    auto* alert = Core::popupManager->Show<AlertPopup>(
        "Go to the banana?", "Are you sure you want\nto go to the banana?", 110.0f, CanCancel::Yes);
    alert->OnOk([] {
        // Checked when OK is tapped rather than when the question is asked, so the current setting
        // decides. With protected mode on, the store stays shut.
        if (!Core::settingsData->toddlerModeOn)
            KJUtils::ShowStore();
    });
}

} // namespace

CoinStatusPanel::CoinStatusPanel() : Panel(PanelType::CoinStatus) {
    Setup(Config::PANEL_WIDTH, 100);
    Place<DualLabel>(contentContainer, {0, -20}, KJFonts::MEDIUM_BOLD, "COIN STATUS!");
    // Positions run downwards from the top as negative numbers, so this is the middle of the
    // panel: -50 for a height of 100.
    Place<SimpleButton>(contentContainer, {0, -height / 2}, "Go to banana?", 100, 40, SimpleButtonColor::Purple,
                        TapOn::Press)
        ->SignalTap.Connect(AskToGoToBanana);
}
