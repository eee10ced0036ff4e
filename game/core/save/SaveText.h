#pragma once

#include "framework/qv/QVDictionaryExtensions.h"

#include <nlohmann/json.hpp>

#include <array>
#include <span>

/// The conventions of the save files.
namespace SaveText {

/// A member of an object whose members are all texts.
using Field = std::pair<const char*, std::string>;

/// Appends documents as nlohmann's `dump` does with `ensure_ascii`, with bytes that are not UTF-8 replaced: compact and
/// all ASCII. Nested, it appends them as the content of a string of that text, as a save holds its records. A save is
/// written often and whole, and this is several times faster than `dump`, which it leaves only what saves rarely hold.
class Writer {
public:
    Writer(std::string& out, bool isNested) : _out(out), _used(out.size()), _isNested(isNested) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    /// The text is whole only from here.
    ~Writer();

    void Value(const Json& json);
    void String(std::string_view text);
    /// The same as `Value(Object(fields))`, without making the object.
    void Fields(std::span<const Field> fields);
    /// Punctuation, or anything else that needs no escaping.
    void Append(std::string_view text);

private:
    void Members(const Json::object_t& members);
    /// `{"key":value,…}` of pairs, each value written by `writeValue`.
    template <typename Pairs, typename WriteValue>
    void Object(const Pairs& pairs, WriteValue writeValue);
    void Items(const Json::array_t& items);
    template <typename Integer>
    void Number(Integer number);
    void Dumped(const Json& json);
    /// Where the next bytes go, with room for so many. The text grows in large steps, and is cut to size at the end.
    char* Room(std::size_t size);

    std::string& _out;
    std::size_t _used;
    const bool _isNested;
};

std::string Write(const Json& json);

/// Appends a text as `Write` would.
void AppendQuoted(std::string& out, std::string_view text);
/// Appends `Write(json)` as `AppendQuoted` would, in one pass. A save nests each record's document in a string.
void AppendQuotedWrite(std::string& out, const Json& json);

inline const char* Flag(bool isSet) {
    return isSet ? "1" : "0";
}

inline bool GetFlag(const Json& json, std::string_view key) {
    return GetInt(json, key) == 1;
}

/// An object whose members are all texts. It is built without the copies that JSON literals make.
template <std::size_t N>
Json Object(std::array<Field, N>&& members) {
    Json json = Json::object();
    auto& object = json.get_ref<Json::object_t&>();
    object.reserve(N);
    for (auto& [key, text] : members)
        object.emplace_back(key, std::move(text));
    return json;
}

template <std::size_t N>
Json Object(Field (&&members)[N]) {
    return Object(std::to_array(std::move(members)));
}

} // namespace SaveText
