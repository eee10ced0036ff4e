/*
 * Converts between local clock ticks and Unix seconds, reads and writes the protocol's number
 * formats, and cleans typed codes. Results that would leave their range are held at its ends.
 */
#include "game/services/sync/QYUtils.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/core/Saturating.h"
#include "platform/host/WallClock.h"
#include "platform/net/Md5.h"

#include <nlohmann/json.hpp>

using platform::WallClock;

namespace {

constexpr int LETTERS = 26;

// The epoch as a local time, 02:00 at an offset of two hours, so that subtracting it from local
// ticks gives true Unix time.
std::int64_t LocalEpoch() {
    return WallClock::UNIX_EPOCH_TICKS + WallClock::Get().localOffset();
}

} // namespace

std::string QYUtils::CalculateMD5Hash(std::string_view text) {
    return platform::Md5(text);
}

std::string QYUtils::DictionaryItem(const Json& dict, std::string_view key, std::string_view defaultValue) {
    const Json* member = FindMember(dict, key);
    return member && member->is_string() ? AsString(*member) : std::string(defaultValue);
}

std::int64_t QYUtils::ConvertFromUnixTimestamp(double seconds) {
    return SaturatingAdd(LocalEpoch(), SaturateToLong(seconds * WallClock::TICKS_PER_SECOND));
}

std::int64_t QYUtils::ToUnixTimespan(std::int64_t localTicks) {
    return SaturatingSubtract(localTicks, LocalEpoch()) / WallClock::TICKS_PER_SECOND;
}

std::int64_t QYUtils::Now() {
    return ToUnixTimespan(WallClock::Get().localTicks());
}

// A missing or unreadable part counts as 0 and a third is ignored: "2" is 200, "1.x" is 100 and
// "1.5.9" is 105.
int QYUtils::versionStrToInt(std::string_view text) {
    const auto numbers = Split(text, '.');
    const auto number = [&](std::size_t i) -> std::int64_t {
        return i < numbers.size() ? ParseNumber<int>(numbers[i]).value_or(0) : 0;
    };
    return SaturateToInt(number(0) * 100 + number(1));
}

std::string QYUtils::toBase26(int number) {
    std::string text;
    // Widening first keeps the absolute value of INT_MIN in range, and the test for an empty text
    // makes 0 an "A". 27 leaves 1 twice, giving "BB".
    for (std::int64_t rest = std::abs(std::int64_t{number}); rest > 0 || text.empty(); rest /= LETTERS)
        text.insert(text.begin(), static_cast<char>('A' + rest % LETTERS));
    return text;
}

int QYUtils::fromBase26(std::string_view text) {
    int number = 0;
    for (const char letter : text)
        number = SaturateToInt(std::int64_t{number} * LETTERS + (letter - 'A'));
    return number;
}

std::string QYUtils::filterString(std::string_view text, QYStringFilterType type) {
    if (type == QYStringFilterType::None)
        return std::string(text);
    std::string code = ToUpper(text);
    // Must come before the erasing, which would drop the letter O: "o1-a2" becomes "O1-A2", then
    // "01-A2", then "012".
    std::ranges::replace(code, 'O', '0');
    std::erase_if(code, [](char letter) { return QYCodeChars.find(letter) == QYCodeChars.npos; });
    return code;
}
