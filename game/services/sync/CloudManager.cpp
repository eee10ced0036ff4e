#include "game/services/sync/CloudManager.h"

#include "game/app/Core.h"
#include "game/core/records/PlayerData.h"
#include "game/core/save/DataManager.h"
#include "platform/storage/KeyValueStore.h"

CloudManager::CloudManager() : save{.dataVersion = Core::dataVersion} {
    // The one cloud manager keeps the copy of every main file written, until it has gone.
    for (DataManager* manager : {Core::globalDataManager, Core::localDataManager})
        manager->copyMainFile = [](std::string_view kind, std::string text) {
            if (Core::cloudManager)
                Core::cloudManager->Save(kind, std::move(text));
        };
}

void CloudManager::Save(std::string_view kind, std::string text) {
    if (kind == "global")
        save.globalDataString = std::move(text);
    else if (kind == "local")
        save.localDataString = std::move(text);
    save.xp = Core::playerData->xp;
    // Quoting both texts again is most of the copy's cost, so the writer's thread does it.
    platform::KeyValueStore::Get().SetStringLater(SaveKey, [copy = save] { return copy.ToJson(); });
}
