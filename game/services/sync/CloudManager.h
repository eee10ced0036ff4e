#pragma once

#include "game/services/sync/CloudSave.h"

/// The game's side of cloud sync. It keeps a copy of both save files in the key-value store.
class CloudManager {
public:
    static constexpr std::string_view SaveKey = "groovavivar";

    CloudManager();

    /// The copy that the last save left, if it can be read.
    static std::optional<CloudSave> ReadStoredSave();

    /// Takes the new text of the "global" or the "local" file into the copy.
    void Save(std::string_view kind, std::string text);

    /// Starts empty in every run.
    CloudSave save;
};
