#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// Keeps the order of members and 64-bit integers. Include <nlohmann/json.hpp> to build or walk one.
using Json = nlohmann::ordered_json;

/// Gives null for anything but one well-formed document of sane depth and size, so any text is safe to pass.
Json ParseJson(std::string_view text);
/// Compact text. Bytes that are not UTF-8 are replaced, so it never throws.
std::string ToJsonText(const Json& value);

/// The member named `key`, or null when there is none or `dict` is no map.
const Json* FindMember(const Json& dict, std::string_view key);
/// The member if it is of that kind, otherwise an empty one.
const Json& GetList(const Json& dict, std::string_view key);
const Json& GetDict(const Json& dict, std::string_view key);

// Typed reads go through a value's text, so 12 and "12" read alike. Whatever is missing, null or not of the type
// (12.0 is no integer) gives the default.

std::string GetString(const Json& dict, std::string_view key, std::string_view defaultValue = "");
int GetInt(const Json& dict, std::string_view key, int defaultValue = 0);
std::int64_t GetLong(const Json& dict, std::string_view key, std::int64_t defaultValue = 0);
bool GetBool(const Json& dict, std::string_view key, bool defaultValue = false);
float GetFloat(const Json& dict, std::string_view key, float defaultValue = 0);
double GetDouble(const Json& dict, std::string_view key, double defaultValue = 0);

int GetInt(const std::map<std::string, std::string>& dict, const std::string& key, int defaultValue = 0);
std::int64_t GetLong(const std::map<std::string, std::string>& dict, const std::string& key,
                     std::int64_t defaultValue = 0);

// The same reads of a bare value, such as an item of a list.

std::string AsString(const Json& value, std::string_view defaultValue = "");
int AsInt(const Json& value, int defaultValue = 0);
std::int64_t AsLong(const Json& value, std::int64_t defaultValue = 0);
