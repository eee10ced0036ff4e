/*
 * Turns the two save texts and their numbers into one JSON text and back. The texts are themselves
 * JSON, stored as quoted strings, so reading the record does not parse them. An absent text is
 * written as null and read back as absent.
 */
#include "game/core/save/CloudSave.h"

#include "framework/qv/QVDictionaryExtensions.h"
#include "game/core/save/SaveText.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace {

// A member that is missing, null or not a string counts as absent, which keeps it distinct from an
// empty text.
std::optional<std::string> ReadText(const Json& json, std::string_view key) {
    const Json* member = FindMember(json, key);
    return member && member->is_string() ? std::optional(member->get<std::string>()) : std::nullopt;
}

/// Room for a text with some escapes.
std::size_t QuotedSize(const std::string* text) {
    // A text of 800 bytes gets 800 + 100 + 2, the 2 for its quotes; the 4 is the length of null.
    // It is only an estimate, and more escapes just make the string grow.
    return text ? text->size() + text->size() / 8 + 2 : 4;
}

void AppendText(std::string& out, const std::string* text) {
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
    return ToJson(localDataString ? &*localDataString : nullptr, globalDataString ? &*globalDataString : nullptr,
                  dataVersion, xp);
}

std::string CloudSave::ToJson(const std::string* localDataString, const std::string* globalDataString, int dataVersion,
                              int xp) {
    // In the format, `}}` stands for one closing brace, the one that ends the record: 3 and 250
    // give `,"dataVersion":3,"xp":250}`.
    const std::string numbers = fmt::format(R"(,"dataVersion":{},"xp":{}}})", dataVersion, xp);
    constexpr std::string_view LOCAL = R"({"localDataString":)";
    constexpr std::string_view GLOBAL = R"(,"globalDataString":)";
    std::string text;
    // Save texts can be long, so room is made once before the parts are appended.
    text.reserve(LOCAL.size() + QuotedSize(localDataString) + GLOBAL.size() + QuotedSize(globalDataString) +
                 numbers.size());
    text.append(LOCAL);
    AppendText(text, localDataString);
    text.append(GLOBAL);
    AppendText(text, globalDataString);
    text.append(numbers);
    return text;
}
