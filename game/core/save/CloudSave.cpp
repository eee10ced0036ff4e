#include "game/core/save/CloudSave.h"

#include "framework/qv/QVDictionaryExtensions.h"
#include "game/core/save/SaveText.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace {

std::optional<std::string> ReadText(const Json& json, std::string_view key) {
    const Json* member = FindMember(json, key);
    return member && member->is_string() ? std::optional(member->get<std::string>()) : std::nullopt;
}

void AppendText(std::string& out, const std::optional<std::string>& text) {
    if (text)
        SaveText::AppendQuoted(out, *text);
    else
        out += "null";
}

} // namespace

std::optional<CloudSave> CloudSave::ReadStored() {
    return FromJson(platform::KeyValueStore::Get().GetString(storeKey));
}

std::optional<CloudSave> CloudSave::FromJson(std::string_view text) {
    const Json json = ParseJson(text);
    if (!json.is_object())
        return std::nullopt;
    return CloudSave{ReadText(json, "localDataString"), ReadText(json, "globalDataString"), GetInt(json, "dataVersion"),
                     GetInt(json, "xp")};
}

std::string CloudSave::ToJson() const {
    std::string text = R"({"localDataString":)";
    AppendText(text, localDataString);
    text += R"(,"globalDataString":)";
    AppendText(text, globalDataString);
    text += fmt::format(R"(,"dataVersion":{},"xp":{}}})", dataVersion, xp);
    return text;
}
