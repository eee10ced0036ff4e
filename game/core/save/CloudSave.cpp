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
    return ToJson(Quoted(localDataString), Quoted(globalDataString), dataVersion, xp);
}

std::string CloudSave::ToJson(std::string_view quotedLocal, std::string_view quotedGlobal, int dataVersion, int xp) {
    const std::string numbers = fmt::format(R"(,"dataVersion":{},"xp":{}}})", dataVersion, xp);
    constexpr std::string_view LOCAL = R"({"localDataString":)";
    constexpr std::string_view GLOBAL = R"(,"globalDataString":)";
    std::string text;
    text.reserve(LOCAL.size() + quotedLocal.size() + GLOBAL.size() + quotedGlobal.size() + numbers.size());
    text.append(LOCAL).append(quotedLocal).append(GLOBAL).append(quotedGlobal).append(numbers);
    return text;
}

std::string CloudSave::Quoted(const std::optional<std::string>& text) {
    if (!text)
        return "null";
    std::string quoted;
    SaveText::AppendQuoted(quoted, *text);
    return quoted;
}
