#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in the order they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

/// Letters, digits and "-._~" stay; every other byte becomes "%" and two upper-case digits.
std::string PercentEncode(std::string_view text);
/// A "%" without two hexadecimal digits stays as it is.
std::string PercentDecode(std::string_view text);

std::string EncodeForm(const Form& form);
Form DecodeForm(std::string_view body);

bool IsLoopback(const std::string& url);
/// A service's base address without its trailing "/". Nothing unless it is https, or http on the loopback address, and
/// a path can be appended to it.
std::optional<std::string> ServiceAddress(std::string url);

} // namespace platform
