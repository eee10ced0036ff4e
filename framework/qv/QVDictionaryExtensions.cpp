#include "framework/qv/QVDictionaryExtensions.h"

#include "framework/qv/JsonReader.h"
#include "framework/qv/QVStringExtensions.h"

namespace {

/// Copying, comparing and writing a document recurse, so its depth must not be left to whoever wrote the text.
constexpr int MAX_DEPTH = 64;
/// Building a document costs up to 0.2 µs a value, and the largest text that the game reads, the pens of a full park,
/// holds some 900. A text of many more is refused before it is built, so that none costs more than a millisecond.
constexpr std::size_t MAX_VALUES = 4096;

/// Values are counted as the lists, the objects and the commas, which misses only the first.
bool IsTooLargeToBuild(std::string_view text) {
    std::ptrdiff_t depth = 0;
    std::size_t values = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH && values <= MAX_VALUES; i++) {
        const char symbol = text[i];
        if (symbol == '"') {
            isInString = !isInString;
        } else if (isInString) {
            i += symbol == '\\';
        } else {
            const bool opens = symbol == '[' || symbol == '{';
            depth += opens - (symbol == ']' || symbol == '}');
            values += opens || symbol == ',';
        }
    }
    return depth > MAX_DEPTH || values > MAX_VALUES;
}

template <typename T>
T NumberAt(const Json& dict, std::string_view key, T defaultValue) {
    return ParseNumber<T>(GetString(dict, key)).value_or(defaultValue);
}

template <typename T>
T NumberInTexts(const std::map<std::string, std::string>& dict, const std::string& key, T defaultValue) {
    const auto found = dict.find(key);
    return found == dict.end() ? defaultValue : ParseNumber<T>(found->second).value_or(defaultValue);
}

const Json& MemberLike(const Json& empty, const Json& dict, std::string_view key) {
    const Json* member = FindMember(dict, key);
    return member && member->type() == empty.type() ? *member : empty;
}

} // namespace

Json ParseJson(std::string_view text) {
    // The parser takes a zero byte for the end of the text, and would accept whatever follows it.
    if (text.find('\0') != text.npos || IsTooLargeToBuild(text))
        return nullptr;
    return JsonReader<Json>::Read(text);
}

std::string ToJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& dict, std::string_view key) {
    const auto found = dict.find(key);
    return found == dict.end() ? nullptr : &*found;
}

const Json& GetList(const Json& dict, std::string_view key) {
    static const Json EMPTY = Json::array();
    return MemberLike(EMPTY, dict, key);
}

const Json& GetDict(const Json& dict, std::string_view key) {
    static const Json EMPTY = Json::object();
    return MemberLike(EMPTY, dict, key);
}

std::string GetString(const Json& dict, std::string_view key, std::string_view defaultValue) {
    const Json* member = FindMember(dict, key);
    return member ? AsString(*member, defaultValue) : std::string(defaultValue);
}

int GetInt(const Json& dict, std::string_view key, int defaultValue) {
    return NumberAt(dict, key, defaultValue);
}

std::int64_t GetLong(const Json& dict, std::string_view key, std::int64_t defaultValue) {
    return NumberAt(dict, key, defaultValue);
}

bool GetBool(const Json& dict, std::string_view key, bool defaultValue) {
    const std::string text = ToLower(Trim(GetString(dict, key)));
    return text == "true" || (text != "false" && defaultValue);
}

float GetFloat(const Json& dict, std::string_view key, float defaultValue) {
    return NumberAt(dict, key, defaultValue);
}

double GetDouble(const Json& dict, std::string_view key, double defaultValue) {
    return NumberAt(dict, key, defaultValue);
}

int GetInt(const std::map<std::string, std::string>& dict, const std::string& key, int defaultValue) {
    return NumberInTexts(dict, key, defaultValue);
}

std::int64_t GetLong(const std::map<std::string, std::string>& dict, const std::string& key,
                     std::int64_t defaultValue) {
    return NumberInTexts(dict, key, defaultValue);
}

std::string AsString(const Json& value, std::string_view defaultValue) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    return value.is_number() ? ToJsonText(value) : std::string(defaultValue);
}

int AsInt(const Json& value, int defaultValue) {
    return ParseNumber<int>(AsString(value)).value_or(defaultValue);
}

std::int64_t AsLong(const Json& value, std::int64_t defaultValue) {
    return ParseNumber<std::int64_t>(AsString(value)).value_or(defaultValue);
}
