/*
 * Changes case, trims, splits, and reads numbers and UTF-8 characters from text. Trimming and
 * splitting copy nothing, so their results last only as long as the caller's text. `ParseNumber`
 * trims before it reads, and `TakeCodePoint` shortens the caller's view, so calling it until the
 * view is empty walks the whole text.
 */
#include "framework/qv/QVStringExtensions.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace {

std::string ChangeCase(std::string_view text, char fromA, char toA) {
    std::string changed(text);
    for (char& letter : changed) {
        if (letter >= fromA && letter <= fromA + ('z' - 'a'))
            letter = static_cast<char>(letter - fromA + toA);
    }
    return changed;
}

} // namespace

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, 'A', 'a');
}

std::string ToUpperFirstLetter(std::string_view text) {
    return text.empty() ? "" : ToUpper(text.substr(0, 1)) + ToLower(text.substr(1));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    // For text that is all white space the search gives `npos`, which `min` turns into the full
    // size. The search below then gives `npos` too, and adding 1 wraps it to 0.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b". Whatever follows the last separator is added after the loop,
    // so empty text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. The plus of "+-5" stays, so that it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The end check turns down "12px", and the finite check "inf" and "nan", which `from_chars`
    // reads as floats.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t REPLACEMENT = 0xfffd;
    constexpr char32_t LEAST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes for now, so after an early return the next call starts at the byte
    // behind it.
    text.remove_prefix(1);
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return REPLACEMENT;

    // The bytes C3 A9 have length 2: the lead leaves 3, and 3 shifted by 6 with 0x29 added gives
    // 0xE9.
    char32_t code = lead & (0x7f >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xc0) != 0x80)
            return REPLACEMENT;
        code = (code << 6) | (next & 0x3f);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // The least code turns down characters written in more bytes than they need, such as C0 80 for
    // 0.
    if (code < LEAST_OF_LENGTH[length] || code > 0x10ffff || isSurrogate)
        return REPLACEMENT;
    text.remove_prefix(length - 1);
    return code;
}
