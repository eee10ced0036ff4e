// A save file, as the main file, its backup or the cloud-save copy is read at a start, or a main file and a backup as
// they lie on the disk. Whatever loads must derive the park and save again.
#include "game/app/Core.h"
#include "game/core/save/CloudSave.h"
#include "game/core/save/DataManager.h"
#include "game/services/sync/SyncReplies.h"
#include "tests/fuzz/FuzzState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzState& fuzz = FuzzState::Get();
    if (size == 0)
        return 0;
    // The first byte chooses the reader.
    const std::string_view text = AsText(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0: Core::globalDataManager->LoadDataFromString(text, false); break;
    case 1: Core::localDataManager->LoadDataFromString(text, true); break;
    case 2:
        if (const auto cloudSave = CloudSave::FromJson(text)) {
            Core::globalDataManager->LoadDataFromString(cloudSave->globalDataString.value_or(""), false);
            Core::localDataManager->LoadDataFromString(cloudSave->localDataString.value_or(""), false);
        }
        (void)SyncReplies::ReadPulledSave(text);
        break;
    case 3: {
        const auto [main, backup] = TwoTexts(text);
        if (!fuzz.files.Write("global.data", main, DataManager::MAX_FILE_BYTES) ||
            !fuzz.files.Write("global_alt.data", backup, DataManager::MAX_FILE_BYTES))
            return 0;
        Core::globalDataManager->LoadWithFallbacks("");
        // What was set aside would slow down the search for the next free name.
        for (const auto& entry : std::filesystem::directory_iterator(fuzz.path()))
            std::filesystem::remove(entry.path());
        break;
    }
    }
    fuzz.state->Refresh();
    const std::string saved = Core::globalDataManager->GetSaveDataString();
    if (!Core::globalDataManager->CanLoad(saved))
        __builtin_trap();
    (void)Core::localDataManager->GetSaveDataString();
    return 0;
}
