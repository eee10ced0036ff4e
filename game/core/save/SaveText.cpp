#include "game/core/save/SaveText.h"

#include <charconv>
#include <cstring>

namespace {

using Word = std::uint64_t;

constexpr Word EACH_BYTE = ~Word(0) / 255;
constexpr Word HIGH_BITS = EACH_BYTE * 0x80;

/// Whether any byte of the word is zero.
constexpr bool HasZero(Word word) {
    return ((word - EACH_BYTE) & ~word & HIGH_BITS) != 0;
}

/// Whether any byte is a quote or a backslash.
constexpr bool HasSpecial(Word word) {
    return HasZero(word ^ (EACH_BYTE * '"')) || HasZero(word ^ (EACH_BYTE * '\\'));
}

/// Whether any byte lies outside printable ASCII, which a JSON string holds as it is but for the quote and the
/// backslash.
constexpr bool HasOther(Word word) {
    const bool hasControl = ((word - EACH_BYTE * ' ') & ~word & HIGH_BITS) != 0;
    const bool hasHigh = (((word + EACH_BYTE * ('\x7f' - '~')) | word) & HIGH_BITS) != 0;
    return hasControl || hasHigh;
}

constexpr bool IsPlain(char symbol) {
    return symbol >= ' ' && symbol <= '~';
}

/// Writes a plain character with so many backslashes before it as it needs, and leaves rubbish in that many bytes
/// after it. Where every few characters need one, not branching on them is faster.
template <std::size_t BACKSLASHES>
char* Put(char* next, char symbol) {
    std::fill_n(next, BACKSLASHES, '\\');
    next += (symbol == '"' || symbol == '\\') * BACKSLASHES;
    *next = symbol;
    return next + 1;
}

/// The most that `Escape` writes.
constexpr std::size_t EscapedSize(std::size_t size, std::size_t backslashes) {
    return size * (backslashes + 1) + backslashes;
}

/// Writes a text with so many backslashes before each quote and backslash: one to quote it once, three twice. Null for
/// a text that is not plain. A record rarely holds a quote, so whole words of it are copied at once.
template <std::size_t BACKSLASHES>
char* Escape(char* next, std::string_view text) {
    const char* from = text.data();
    const char* const end = from + text.size();
    for (; end - from >= static_cast<std::ptrdiff_t>(sizeof(Word)); from += sizeof(Word)) {
        Word word;
        std::memcpy(&word, from, sizeof(word));
        if (HasOther(word))
            break;
        if (HasSpecial(word)) {
            for (std::size_t i = 0; i < sizeof(word); i++)
                next = Put<BACKSLASHES>(next, from[i]);
        } else {
            std::memcpy(next, from, sizeof(word));
            next += sizeof(word);
        }
    }
    for (; from != end; from++) {
        if (!IsPlain(*from))
            return nullptr;
        next = Put<BACKSLASHES>(next, *from);
    }
    return next;
}

} // namespace

namespace SaveText {

Writer::~Writer() {
    _out.resize(_used);
}

void Writer::Value(const Json& json) {
    switch (json.type()) {
    case Json::value_t::object: return Members(json.get_ref<const Json::object_t&>());
    case Json::value_t::array: return Items(json.get_ref<const Json::array_t&>());
    case Json::value_t::string: return String(json.get_ref<const std::string&>());
    case Json::value_t::boolean: return Append(json.get<bool>() ? "true" : "false");
    case Json::value_t::number_integer: return Number(json.get<std::int64_t>());
    case Json::value_t::number_unsigned: return Number(json.get<std::uint64_t>());
    case Json::value_t::null: return Append("null");
    default: return Dumped(json);
    }
}

void Writer::String(std::string_view text) {
    const std::string_view quote = Quote();
    char* next = Room(2 * quote.size() + EscapedSize(text.size(), _isNested ? 3 : 1));
    next = Copy(quote, next);
    next = _isNested ? Escape<3>(next, text) : Escape<1>(next, text);
    if (!next)
        return Dumped(Json(std::string(text)));
    Advance(Copy(quote, next));
}

void Writer::Members(const Json::object_t& members) {
    Append("{");
    for (bool isFirst = true; const auto& [key, member] : members) {
        if (!std::exchange(isFirst, false))
            Append(",");
        String(key);
        Append(":");
        Value(member);
    }
    Append("}");
}

void Writer::Items(const Json::array_t& items) {
    Append("[");
    for (bool isFirst = true; const Json& item : items) {
        if (!std::exchange(isFirst, false))
            Append(",");
        Value(item);
    }
    Append("]");
}

template <typename Integer>
void Writer::Number(Integer number) {
    constexpr std::size_t MOST_DIGITS = 21;
    char* next = Room(MOST_DIGITS);
    Advance(std::to_chars(next, next + MOST_DIGITS, number).ptr);
}

void Writer::Dumped(const Json& json) {
    const std::string text = json.dump(-1, ' ', true, Json::error_handler_t::replace);
    if (_isNested)
        Advance(Escape<1>(Room(EscapedSize(text.size(), 1)), text));
    else
        Append(text);
}

void Writer::Grow(std::size_t size) {
    _out.resize(std::max({_out.capacity(), 2 * _out.size(), _used + size}));
}

std::string Write(const Json& json) {
    std::string text;
    Writer(text).Value(json);
    return text;
}

void AppendQuoted(std::string& out, std::string_view text) {
    Writer(out).String(text);
}

void AppendQuotedWrite(std::string& out, const Json& json) {
    Writer(out).Quoted([&json](Writer& text) { text.Value(json); });
}

} // namespace SaveText
