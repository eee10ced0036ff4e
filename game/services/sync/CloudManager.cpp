#include "game/services/sync/CloudManager.h"

#include "game/app/Core.h"
#include "game/core/records/PlayerData.h"
#include "game/core/save/DataManager.h"
#include "platform/storage/KeyValueStore.h"

CloudManager::CloudManager() {
    // The one cloud manager keeps the copy of every main file written, until it has gone.
    for (DataManager* manager : {Core::globalDataManager, Core::localDataManager})
        manager->copyMainFile = [](std::string_view kind, const std::shared_ptr<const std::string>& text) {
            if (Core::cloudManager)
                Core::cloudManager->Save(kind, text);
        };
}

void CloudManager::Save(std::string_view kind, std::shared_ptr<const std::string> text) {
    if (kind == "global")
        globalText = std::move(text);
    else if (kind == "local")
        localText = std::move(text);
    xp = Core::playerData->xp;
    // Quoting both texts again is most of the copy's cost, so the writer's thread does it.
    platform::KeyValueStore::Get().SetStringLater(SaveKey, [local = localText, global = globalText, xp = xp] {
        return CloudSave::ToJson(local.get(), global.get(), Core::dataVersion, xp);
    });
}

std::string CloudManager::CopyText() const {
    return CloudSave::ToJson(localText.get(), globalText.get(), Core::dataVersion, xp);
}
