/*
 * Supplies the time as 100 ns ticks from the system, from a clock stepped by hand, or from UTC
 * text. The system's time and parsed text are counted from 1970 and then shifted by
 * UNIX_EPOCH_TICKS.
 */
#include "platform/host/WallClock.h"

#include "platform/FrameClock.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, WallClock::TICKS_PER_SECOND>>;

} // namespace

std::int64_t SystemClock::utcTicks() const {
    return UNIX_EPOCH_TICKS + std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::localOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset comes in seconds east of UTC, so one hour ahead is 3,600 s, or 36,000,000,000
    // ticks.
    return local.tm_gmtoff * TICKS_PER_SECOND;
}

void SteppedClock::Advance(double seconds) {
    constexpr auto LIMIT = static_cast<double>(MAX_TICKS);
    // Clamped before rounding, since a huge step would not fit the integer. Two values of at most
    // MAX_TICKS also add up without overflow.
    const std::int64_t ticks = std::llround(std::clamp(seconds * TICKS_PER_SECOND, -LIMIT, LIMIT));
    _utcTicks = std::clamp<std::int64_t>(_utcTicks + ticks, 0, MAX_TICKS);
}

void SteppedClock::AdvanceFrame() {
    // A frame is no whole number of ticks, so the rest is carried over: at 60 frames a second the
    // steps are 166,666, 166,667 and 166,667, with 40, 20 and 0 left.
    _tickRemainder += TICKS_PER_SECOND;
    _utcTicks += _tickRemainder / FrameClock::FRAMES_PER_SECOND;
    _tickRemainder %= FrameClock::FRAMES_PER_SECOND;
}

std::optional<std::int64_t> ParseUtcTime(std::string_view text) {
    using namespace std::chrono;
    constexpr std::string_view PATTERN = "0000-00-00T00:00:00Z";
    const auto matches = [](char got, char wanted) { return wanted == '0' ? got >= '0' && got <= '9' : got == wanted; };
    // This also fixes the length, so the offsets below stay within the text.
    if (!std::ranges::equal(text, PATTERN, matches))
        return std::nullopt;

    const auto field = [&](int start, int length = 2) {
        int value = 0;
        std::from_chars(text.data() + start, text.data() + start + length, value);
        return value;
    };
    const year_month_day date = year(field(0, 4)) / field(5) / field(8);
    // ok() refuses days such as 30 February but accepts the year 0, which lies before the first
    // tick.
    if (!date.ok() || date.year() < year(1) || field(11) > 23 || field(14) > 59 || field(17) > 59)
        return std::nullopt;
    const auto time = sys_days(date) + hours(field(11)) + minutes(field(14)) + seconds(field(17));
    return WallClock::UNIX_EPOCH_TICKS + Ticks(time.time_since_epoch()).count();
}

} // namespace platform
