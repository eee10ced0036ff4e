/*
 * Parses the save's outer object, then the JSON text held in each named member.
 */
#include "game/core/save/SaveReading.h"

// Parsing must read `this->text`, since the parameter `text` is already moved from.
SaveReading::SaveReading(std::string text, const std::vector<std::string>& slugs)
    : text(std::move(text)), file(ParseJson(this->text)), members(slugs.size()) {
    if (!file.is_object()) {
        file = nullptr;
        return;
    }
    for (std::size_t i = 0; i < slugs.size(); i++) {
        if (!file.contains(slugs[i]))
            continue;
        Json json = ParseJson(GetString(file, slugs[i]));
        members[i].emplace(json.is_object() ? std::move(json) : Json());
    }
}
