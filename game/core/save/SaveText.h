#pragma once

#include "framework/qv/QVDictionaryExtensions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstring>
#include <string>
#include <utility>

/// The conventions of the save files.
namespace SaveText {

/// A text of characters that need no escaping, such as digits and separators, put straight into the save: `write`
/// puts at most `most` bytes at the pointer it is given, and returns the end of what it put.
template <typename Write>
struct PlainText {
    std::size_t most;
    Write write;
};

template <typename Write>
PlainText(std::size_t, Write) -> PlainText<Write>;

/// A record whose members are all texts is described by a function `eachField(field)` that calls `field(key, value)`
/// for each member in order. A value is a `std::string_view`, an integer, which the record holds as its decimal
/// digits, or a `PlainText`. One such function gives both the document and the save's text.
template <typename Value>
concept FieldValue = std::convertible_to<Value, std::string_view> || std::integral<Value> ||
    requires(const Value& value, char* next) {
    { value.most } -> std::convertible_to<std::size_t>;
    { value.write(next) } -> std::same_as<char*>;
};

/// Appends documents as nlohmann's `dump` does with `ensure_ascii`, with bytes that are not UTF-8 replaced: compact and
/// all ASCII. A save is written often and whole, and this is several times faster than `dump`, which it leaves only
/// what saves rarely hold.
class Writer {
public:
    explicit Writer(std::string& out) : _out(out), _used(out.size()) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    /// The text is whole only from here.
    ~Writer();

    void Value(const Json& json);
    void String(std::string_view text);
    /// The same as `Value(TextObject(eachField))`, without making the document or its texts.
    template <typename EachField>
    void TextObject(const EachField& eachField);
    /// Writes what `write` writes through this writer as the content of one string, as a save holds its records.
    template <typename Write>
    void Quoted(const Write& write);
    /// Punctuation, or anything else that needs no escaping.
    void Append(std::string_view text) { Advance(Copy(text, Room(text.size()))); }

private:
    void Members(const Json::object_t& members);
    void Items(const Json::array_t& items);
    template <typename Integer>
    void Number(Integer number);
    void Dumped(const Json& json);
    /// `"key":` of one of the game's own names, which need no escaping.
    void Key(std::string_view key) {
        const std::string_view quote = Quote();
        char* next = Copy(quote, Room(2 * quote.size() + key.size() + 1));
        next = Copy(quote, Copy(key, next));
        *next = ':';
        Advance(next + 1);
    }
    void Text(std::string_view text) { String(text); }
    void Text(std::integral auto number);
    template <typename Write>
    void Text(const PlainText<Write>& text);
    std::string_view Quote() const { return _isNested ? R"(\")" : R"(")"; }
    /// Where the next bytes go, with room for so many. The text grows in large steps, and is cut to size at the end.
    char* Room(std::size_t size) {
        if (_out.size() - _used < size)
            Grow(size);
        return _out.data() + _used;
    }
    void Grow(std::size_t size);
    void Advance(const char* end) { _used = end - _out.data(); }
    static char* Copy(std::string_view text, char* next) {
        std::memcpy(next, text.data(), text.size());
        return next + text.size();
    }

    std::string& _out;
    std::size_t _used;
    bool _isNested = false;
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

inline std::string Text(std::string_view text) {
    return std::string(text);
}

inline std::string Text(std::integral auto number) {
    return std::to_string(number);
}

template <typename Write>
std::string Text(const PlainText<Write>& text) {
    std::string out(text.most, '\0');
    out.resize(text.write(out.data()) - out.data());
    return out;
}

template <typename EachField>
Json TextObject(const EachField& eachField) {
    Json json = Json::object();
    auto& object = json.get_ref<Json::object_t&>();
    eachField([&object](std::string_view key, const FieldValue auto& value) {
        object.emplace_back(std::string(key), Text(value));
    });
    return json;
}

template <typename EachField>
void Writer::TextObject(const EachField& eachField) {
    Append("{");
    bool isFirst = true;
    eachField([this, &isFirst](std::string_view key, const FieldValue auto& value) {
        if (!std::exchange(isFirst, false))
            Append(",");
        Key(key);
        Text(value);
    });
    Append("}");
}

template <typename Write>
void Writer::Quoted(const Write& write) {
    Append("\"");
    _isNested = true;
    write(*this);
    _isNested = false;
    Append("\"");
}

void Writer::Text(std::integral auto number) {
    constexpr std::size_t MOST_DIGITS = 21;
    const std::string_view quote = Quote();
    char* next = Copy(quote, Room(2 * quote.size() + MOST_DIGITS));
    next = std::to_chars(next, next + MOST_DIGITS, number).ptr;
    Advance(Copy(quote, next));
}

template <typename Write>
void Writer::Text(const PlainText<Write>& text) {
    const std::string_view quote = Quote();
    char* next = Copy(quote, Room(2 * quote.size() + text.most));
    Advance(Copy(quote, text.write(next)));
}

} // namespace SaveText
