#pragma once

#include "framework/qv/QVDictionaryExtensions.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

/// A save file's text read into a document for each record of a data manager, which is all that a load takes from the
/// text: one reading serves both the checks before a load and the load. It needs nothing of the game, so it may be
/// made on any thread.
struct SaveReading {
    /// Reads the members named by `slugs`, those of a manager's records in their order (`DataManager::recordSlugs`).
    SaveReading(std::string text, const std::vector<std::string>& slugs);

    std::string text;
    /// Null for a text that is no JSON object, such as one that does not parse.
    Json file;
    /// For each slug: its record's object, null for a member that is not the text of an object, or nothing for no
    /// member.
    std::vector<std::optional<Json>> members;
};
