#pragma once

#include "framework/qv/QVDictionaryExtensions.h"
#include "game/core/save/DataManager.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

/// A record as it stands in a save file: `SavedRecord("global.data", "PlayerData")["coins"]`. Null if it is not there.
inline Json SavedRecord(std::string_view file, std::string_view record) {
    return ParseJson(
        GetString(ParseJson(platform::Files::Get().Read(file, DataManager::MAX_FILE_BYTES).bytes), record));
}

/// Replaces one member of a save file with any value, which need not be a sound record. The file may be missing.
inline void OverwriteMember(std::string_view file, const std::string& record, const Json& value) {
    Json members = ParseJson(platform::Files::Get().Read(file, DataManager::MAX_FILE_BYTES).bytes);
    members[record] = value;
    if (const auto result = platform::Files::Get().Write(file, ToJsonText(members), DataManager::MAX_FILE_BYTES);
        !result)
        throw std::runtime_error(result.error);
}
