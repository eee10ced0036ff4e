#pragma once

#include "framework/qv/QVDictionaryExtensions.h"

#include <nlohmann/json.hpp>

/// The conventions of the save files.
namespace SaveText {

/// Compact, and all ASCII.
inline std::string Write(const Json& json) {
    return json.dump(-1, ' ', true, Json::error_handler_t::replace);
}

/// Appends a text as `Write` would. A save nests whole documents in strings, and this is several times faster for them.
void AppendQuoted(std::string& out, std::string_view text);

inline const char* Flag(bool isSet) {
    return isSet ? "1" : "0";
}

inline bool GetFlag(const Json& json, std::string_view key) {
    return GetInt(json, key) == 1;
}

/// An object whose members are all texts. It is built without the copies that JSON literals make.
template <std::size_t N>
Json Object(std::pair<const char*, std::string> (&&members)[N]) {
    Json json = Json::object();
    auto& object = json.get_ref<Json::object_t&>();
    object.reserve(N);
    for (auto& [key, text] : members)
        object.emplace_back(key, std::move(text));
    return json;
}

} // namespace SaveText
