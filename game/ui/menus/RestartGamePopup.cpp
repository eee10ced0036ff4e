#include "game/ui/menus/RestartGamePopup.h"

#include "game/app/Core.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/SettingsData.h"
#include "game/core/save/DataManager.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/CornerConfirmPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/storage/KeyValueStore.h"

namespace {

void DeleteAllData() {
    FXPlayer::ResetGame();
    // Written at once: the store holds a copy of the park, which would otherwise outlive the files.
    platform::KeyValueStore::Get().DeleteAll();
    (void)platform::KeyValueStore::Get().Save();
    Core::globalDataManager->Clear();
    Core::localDataManager->Clear();
    Core::settingsData->SetPlayerSalt("");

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
