/*
 * Formats numbers, durations and dates for display, prices waits in glim, and turns small
 * dictionaries into ledger text and back. The functions keep no state of their own; only the date
 * depends on the machine, through its clock's time zone offset.
 */
#include "game/core/KJUtils.h"

#include "game/core/Config.h"
#include "game/core/Saturating.h"
#include "game/core/save/Ledger.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <set>

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

using platform::WallClock;

// Divides the time by how long one glim lasts and adds one to the whole part, so no wait still
// costs 1. If an hour cost 10, a glim would cover 360 seconds: 359 seconds cost 1 and 360 cost 2.
// Huge results stop at the largest int.
int GlimCost(double time, double timePerHour) {
    return SaturateToInt(SaturateToLong(std::floor(time / (timePerHour / Config::GLIM_COST_PER_HOUR)) + 1));
}

} // namespace

std::string KJUtils::Commafy(std::string_view digits) {
    std::string text(digits);
    // A minus sign is not a digit: without this, "-123" would become "-,123".
    const std::size_t signLength = text.starts_with('-') ? 1 : 0;
    // Works from the right, so a comma just inserted never shifts the places still to come.
    // "-1234567" becomes "-1234,567", then "-1,234,567".
    for (std::size_t position = text.size(); position > signLength + 3;)
        text.insert(position -= 3, 1, ',');
    return text;
}

std::string KJUtils::Commafy(std::int64_t amount) {
    return Commafy(std::to_string(amount));
}

std::string KJUtils::FormatTime(std::int64_t seconds, bool shouldIncludeSubTime) {
    struct Scale {
        int above;
        int unit;
        char unitName;
        int subUnit;
        char subUnitName;
    };
    // Ordered from the largest unit down, since the first match wins. Days begin only above 30
    // hours, so a day and a bit still reads in hours.
    static constexpr Scale SCALES[] = {
        {30 * HOUR, DAY, 'd', HOUR, 'h'}, {HOUR, HOUR, 'h', MINUTE, 'm'}, {MINUTE, MINUTE, 'm', 1, 's'}};

    for (const Scale& scale : SCALES) {
        // A time equal to the limit falls to the smaller unit: 60 gives "60s", 3600 gives "60m 0s"
        // and 108000 gives "30h 0m".
        if (seconds <= scale.above)
            continue;
        std::string text = fmt::format("{}{}", seconds / scale.unit, scale.unitName);
        // The remainder is taken before the division: 3725 % 3600 is 125, and 125 / 60 gives the 2
        // in "1h 2m".
        if (shouldIncludeSubTime)
            text += fmt::format(" {}{}", seconds % scale.unit / scale.subUnit, scale.subUnitName);
        return text;
    }
    return fmt::format("{}s", std::max<std::int64_t>(0, seconds));
}

std::string_view KJUtils::GetNameForInt(int number) {
    static constexpr std::string_view NAMES[] = {"zero",     "one",      "two",      "three",   "four",    "five",
                                                 "six",      "seven",    "eight",    "nine",    "ten",     "eleven",
                                                 "twelve",   "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                                 "eighteen", "nineteen", "twenty"};
    return number >= 0 && number < std::ssize(NAMES) ? NAMES[number] : "unknown";
}

std::string KJUtils::GetTicksAsDateString(std::int64_t ticks) {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, WallClock::TICKS_PER_SECOND>>;
    static constexpr std::string_view MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    // The clamp keeps the subtraction of the Unix epoch below from overflowing and the date within
    // the calendar.
    const std::int64_t localTicks =
        std::clamp<std::int64_t>(SaturatingAdd(ticks, WallClock::Get().localOffset()), 0, WallClock::MAX_TICKS);
    const sys_time<Ticks> time(Ticks(localTicks - WallClock::UNIX_EPOCH_TICKS));
    // Rounds down rather than towards zero, so that a time before 1970 falls on its own day with a
    // positive clock time.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<minutes>(time - day));
    const int hour = static_cast<int>(clock.hours().count());
    // The hour maps 0 and 12 to 12, and 13 to 1.
    return fmt::format("{} {}, {}:{:02}{}", MONTHS[static_cast<unsigned>(date.month()) - 1],
                       static_cast<unsigned>(date.day()), (hour + 11) % 12 + 1, clock.minutes().count(),
                       hour < 12 ? "AM" : "PM");
}

int KJUtils::GetGlimCostForTicks(std::int64_t ticks) {
    return GlimCost(static_cast<double>(ticks), HOUR * WallClock::TICKS_PER_SECOND);
}

int KJUtils::GetGlimCostForSeconds(int seconds) {
    return GlimCost(seconds, HOUR);
}

std::string KJUtils::StringifyStringDict(const StringDict& dict) {
    std::string text;
    for (const auto& [key, value] : dict)
        Ledger::AppendEntry(text, key, value);
    return text;
}

KJUtils::StringDict KJUtils::DictifyStringDictString(std::string_view text) {
    StringDict dict;
    std::set<std::string_view, std::less<>> keys;
    for (const auto& [key, value] : Ledger::SplitEntries(text)) {
        // The insertion succeeds only for a key not met before: "a:x,a:y" keeps just "x".
        if (keys.insert(key).second)
            dict.emplace_back(key, value);
    }
    return dict;
}

std::string KJUtils::WriteTempFile(std::string_view fileName, std::string_view /*text*/) {
    return fmt::format("COULD NOT WRITE{}", fileName);
}
