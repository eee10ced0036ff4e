#pragma once

#include "game/core/save/CloudSave.h"

struct SyncIdentity;

/// The game's side of cloud sync. It keeps a copy of both save files in the key-value store, decides what becomes of a
/// pulled save, and leads the player through an activation.
class CloudManager {
public:
    static constexpr std::string_view SaveKey = CloudSave::storeKey;

    CloudManager();

    /// Takes the new text of the "global" or the "local" file into the copy.
    void Save(std::string_view kind, std::string text);

    /// Adopts the save if it has more experience than this device's park, and is whole.
    static void HandleSyncSaveLoaded(const std::string& text, int version);

    /// Verifies each activation code in a link. The outcome's alert takes the place of whatever popup is open.
    static void HandleURL(std::string_view url);
    static void OnRegisterEmailComplete(bool success);
    static void OnRegisterCodeComplete(const std::optional<SyncIdentity>& identity);

    /// Starts empty in every run, and changes only through `Save`.
    CloudSave save;
};
