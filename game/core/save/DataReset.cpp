#include "game/core/save/DataReset.h"

#include "game/core/GameState.h"
#include "game/core/records/SettingsData.h"
#include "game/core/save/DataManager.h"
#include "platform/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using platform::FileResult;
using platform::Files;
using platform::KeyValueStore;

/// Set by the write that empties the store, and dropped once every file has gone.
constexpr std::string_view MARK_KEY = "isDeletingAllData";

FileResult DeleteFiles() {
    FileResult deleted = Files::Get().DeleteLeftovers(KeyValueStore::FILE_NAME);
    for (DataManager* manager : {GameState::globalDataManager, GameState::localDataManager}) {
        if (deleted)
            deleted = manager->Clear();
    }
    return deleted;
}

/// Saves the park again over whatever of it was deleted, then the store's values without the mark. A crash before
/// the end leaves the mark, and so a start that finishes the reset.
void PutBack(KeyValueStore::Contents contents) {
    KeyValueStore& store = KeyValueStore::Get();
    store.Restore(std::move(contents));
    // The backups come back at the next load.
    GameState::globalDataManager->SaveDataToFile();
    GameState::localDataManager->SaveDataToFile();
    Files::Get().WaitForWrites();
    if (const FileResult saved = store.Save(); !saved)
        platform::LogLine(saved.error);
}

} // namespace

FileResult DataReset::DeleteAll() {
    // Each call below first waits for the writes of its file handed over, so none of the old park lands after it.
    KeyValueStore& store = KeyValueStore::Get();
    KeyValueStore::Contents kept = store.contents();
    store.DeleteAll();
    store.SetInt(MARK_KEY, 1);
    FileResult deleted = store.Save();
    if (deleted)
        deleted = DeleteFiles();
    if (!deleted) {
        platform::LogLine(deleted.error);
        PutBack(std::move(kept));
        return deleted;
    }
    // Written at the end of the frame. Until then a start finds the mark and nothing left to delete.
    store.DeleteKey(MARK_KEY);
    return {};
}

bool DataReset::FinishInterrupted() {
    KeyValueStore& store = KeyValueStore::Get();
    if (!store.HasKey(MARK_KEY))
        return true;
    platform::Log("A reset of all data was cut short, and is finished now");
    if (const FileResult deleted = DeleteFiles(); !deleted) {
        platform::LogLine(deleted.error);
        return false;
    }
    // As the reset itself does once its files are gone.
    GameState::settingsData->SetPlayerSalt("");
    store.DeleteKey(MARK_KEY);
    return true;
}
