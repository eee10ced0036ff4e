#pragma once

#include "game/core/CoreParts.h"
#include "game/core/save/OnceSaved.h"
#include "game/services/web/WebRequests.h"
#include "platform/storage/KeyValueStore.h"

/// Starts everything that talks to a server, and tells it of frames, pauses and resumes. A service without a usable
/// address in the settings sends nothing.
class OnlineServices {
public:
    static inline OnlineServices* instance = nullptr;

    /// The popup layers and the card feed must exist.
    OnlineServices();

    void Update();
    /// After the game has saved.
    void HandlePause();
    /// After the quit's save, the last.
    void HandleQuit();
    void HandleResume();

private:
    /// What a start asks of the sync service, once the player's salt is known; false till then.
    bool StartSync();

    bool _isSyncStarted = false;
    /// What waits for a write of the key-value store to land.
    OnceSaved _storeSaved{std::string(platform::KeyValueStore::FILE_NAME)};
    CoreParts _parts;
    /// Goes first, because its handlers point into the parts.
    WebRequests _requests;
};
