#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The texts of both save files in one record. It is what cloud sync exchanges, and the last fallback at a start.
struct CloudSave {
    /// Where the copy lies in the key-value store.
    static constexpr std::string_view storeKey = "groovavivar";

    /// The copy that the last save left, if it can be read.
    static std::optional<CloudSave> ReadStored();
    /// Nothing for a text that is not a JSON object.
    static std::optional<CloudSave> FromJson(std::string_view text);
    std::string ToJson() const;
    /// The same text, of texts that are absent where null.
    static std::string ToJson(const std::string* localDataString, const std::string* globalDataString, int dataVersion,
                              int xp);

    std::optional<std::string> localDataString;
    std::optional<std::string> globalDataString;
    int dataVersion = 0;
    /// The player's experience, by which the better of two saves is chosen.
    int xp = 0;
};
