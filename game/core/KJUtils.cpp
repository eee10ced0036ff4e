#include "game/core/KJUtils.h"

#include "game/core/Config.h"
#include "game/core/Saturating.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

int GlimCost(double time, double timePerHour) {
    return SaturateToInt(SaturateToLong(std::floor(time / (timePerHour / Config::GLIM_COST_PER_HOUR)) + 1));
}

} // namespace

std::string KJUtils::Commafy(std::string_view digits) {
    std::string text(digits);
    const std::size_t signLength = text.starts_with('-') ? 1 : 0;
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
    static constexpr Scale SCALES[] = {
        {30 * HOUR, DAY, 'd', HOUR, 'h'}, {HOUR, HOUR, 'h', MINUTE, 'm'}, {MINUTE, MINUTE, 'm', 1, 's'}};

    for (const Scale& scale : SCALES) {
        if (seconds <= scale.above)
            continue;
        std::string text = fmt::format("{}{}", seconds / scale.unit, scale.unitName);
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

int KJUtils::GetGlimCostForTicks(std::int64_t ticks) {
    return GlimCost(static_cast<double>(ticks), HOUR * platform::WallClock::TICKS_PER_SECOND);
}

int KJUtils::GetGlimCostForSeconds(int seconds) {
    return GlimCost(seconds, HOUR);
}
