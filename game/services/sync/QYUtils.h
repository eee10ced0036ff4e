#pragma once

#include "framework/qv/QVDictionaryExtensions.h"

enum class QYStringFilterType { None, FriendStr };

/// The small conversions of the sync protocol. Dates are local times, in the wall clock's ticks.
namespace QYUtils {

inline constexpr std::string_view QYCodeChars = "0123456789BCDFGHJKLMNPQRSTVWXYZ";

std::string CalculateMD5Hash(std::string_view text);
/// The member if it is a text.
std::string DictionaryItem(const Json& dict, std::string_view key, std::string_view defaultValue);

std::int64_t ConvertFromUnixTimestamp(double seconds);
std::int64_t ToUnixTimespan(std::int64_t localTicks);
std::int64_t Now();

/// "1.5" is 105.
int versionStrToInt(std::string_view text);
/// With the digits "A" to "Z", and without a sign.
std::string toBase26(int number);
int fromBase26(std::string_view text);
/// `FriendStr` makes a friend code of what a player typed.
std::string filterString(std::string_view text, QYStringFilterType type);

} // namespace QYUtils
