#pragma once

#include <string_view>

/// The game's chatter while it is being developed. It is silent; what a player's log should show goes to
/// `platform::Log`.
struct KJDebug {
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
};
