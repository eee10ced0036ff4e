#include "game/services/sync/CloudManager.h"

#include "game/app/Core.h"
#include "game/core/records/PlayerData.h"
#include "platform/storage/KeyValueStore.h"

CloudManager::CloudManager() : save{.dataVersion = Core::dataVersion} {}

std::optional<CloudSave> CloudManager::ReadStoredSave() {
    return CloudSave::FromJson(platform::KeyValueStore::Get().GetString(SaveKey));
}

void CloudManager::Save(std::string_view kind, std::string text) {
    if (kind == "global")
        save.globalDataString = std::move(text);
    else if (kind == "local")
        save.localDataString = std::move(text);
    save.xp = Core::playerData->xp;
    platform::KeyValueStore::Get().SetString(SaveKey, save.ToJson());
}
