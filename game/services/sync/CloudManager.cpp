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
    const auto keep = [&text](std::optional<std::string>& kept, std::string& quoted) {
        quoted = CloudSave::Quoted(text);
        kept = std::move(text);
    };
    if (kind == "global")
        keep(save.globalDataString, _quotedGlobal);
    else if (kind == "local")
        keep(save.localDataString, _quotedLocal);
    save.xp = Core::playerData->xp;
    platform::KeyValueStore::Get().SetString(SaveKey,
                                             CloudSave::ToJson(_quotedLocal, _quotedGlobal, save.dataVersion, save.xp));
}
