#pragma once

#include <string_view>

/// Plays the click sounds of buttons that were given one.
class FSoundManager {
public:
    /// Plays the resource "Audio/" + `name` once.
    static void PlaySound(std::string_view name);

    /// Stops and unloads everything. The framework calls it when it shuts down.
    static void Shutdown();
};
