/*
 * Asks twice before the saved data is deleted. OK on the first popup opens a second question with
 * its button in a corner, and only that button's callback deletes anything. If the deletion
 * succeeds, the open panels and the popup are closed and the game is reloaded; if it fails, an
 * alert takes the question's place.
 */
#include "game/ui/menus/RestartGamePopup.h"

#include "game/app/Core.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/SettingsData.h"
#include "game/core/save/DataReset.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/CornerConfirmPopup.h"
#include "game/ui/popups/PopupManager.h"

namespace {

void DeleteAllData() {
    // Nothing has changed then, and the park plays on.
    if (!DataReset::DeleteAll()) {
        Core::popupManager->CloseThenShowPopup(Make<AlertPopup>(
            "Could Not Delete",
            "The saved data could not\nbe deleted, so your park\nis kept as it was.\nPlease try again later.", 120.0f,
            CanCancel::No));
        // Leaving here keeps the settings, the open panels and the running game untouched after a
        // failed deletion.
        return;
    }
    FXPlayer::ResetGame();
    Core::settingsData->SetPlayerSalt("");

    // Panels and popup go before the reload, so that none built from the deleted data stays open
    // over the new game.
    Core::panelManager->CloseOpenPanels();
    Core::popupManager->CloseCurrentPopup();
    Core::ReloadAndRefresh();
    Core::settingsData->Init();
}

void AskAgain() {
    Core::popupManager->Show<CornerConfirmPopup>(
        "Are you sure?", "For real, this deletes\nEVERYTHING. Last chance.\nTap 'DELETE ALL DATA' in\nthe Top Left.",
        "DELETE ALL DATA", 96.0f, DeleteAllData);
}

} // namespace

RestartGamePopup::RestartGamePopup(std::string_view title, float sheetHeight)
    : AlertPopup(title, "Warning! This will reset\nall of the game's data.\nYour save game will\nbe deleted!",
                 sheetHeight, CanCancel::Yes) {
    OnOk(AskAgain);
}
