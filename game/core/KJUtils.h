#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
/// A UTC time in the device's time zone as it is now: "Mar 4, 1:05PM", in English whatever the language of the
/// machine. A time beyond the ends of the calendar gives the end.
std::string GetTicksAsDateString(std::int64_t ticks);

/// The price of skipping a wait: at least 1.
int GetGlimCostForTicks(std::int64_t ticks);
int GetGlimCostForSeconds(int seconds);

/// Texts by key, in the order in which their keys first came.
using StringDict = std::vector<std::pair<std::string, std::string>>;
/// The text of a ledger (`Ledger`), with texts for values: "a:x,b:". A value that holds a ',' or a ':' does not read
/// back whole.
std::string StringifyStringDict(const StringDict& dict);
/// A piece without a ':' is skipped, and of a repeated key the first holds.
StringDict DictifyStringDictString(std::string_view text);

/// Writes nothing, and says so: "COULD NOT WRITE" and the name.
std::string WriteTempFile(std::string_view fileName, std::string_view text);

} // namespace KJUtils
