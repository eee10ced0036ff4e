#pragma once

#include <concepts>
#include <string_view>

/// A debug hook: a view may hand it the objects it creates, for a tool to show them. It does nothing, costs nothing
/// and takes any object.
namespace QVWatcher {

template <typename T>
constexpr void Watch(const T& /*target*/) {}

/// The flag must be a `bool`, so that a name passed alone does not stand in for it.
template <typename T>
constexpr void Watch(const T& /*target*/, std::same_as<bool> auto /*shouldShowNonPublic*/,
                     std::string_view /*targetName*/ = {}) {}

} // namespace QVWatcher
