#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Helpers that many screens share. Those that show something are declared with the screens, in
/// "game/app/KJUtilsScreens.h".
namespace KJUtils {

/// "1234567" and 1234567 give "1,234,567".
std::string Commafy(std::string_view digits);
std::string Commafy(std::int64_t amount);
/// "59s", "1h 2m", "1d 6h"; only the first unit without `shouldIncludeSubTime`.
std::string FormatTime(std::int64_t seconds, bool shouldIncludeSubTime);
/// The English word for 0 to 20, else "unknown".
std::string_view GetNameForInt(int number);

/// The price of skipping a wait: at least 1.
int GetGlimCostForTicks(std::int64_t ticks);
int GetGlimCostForSeconds(int seconds);

} // namespace KJUtils
