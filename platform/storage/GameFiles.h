#pragma once

#include <string_view>

namespace platform {

/// Every file that the game writes in its data folder, by name, but those that it makes and deletes in one run.
constexpr std::string_view GAME_FILES[] = {
    "global.data",   "global_alt.data", "local.data",    "local_alt.data",  "preferences.json",
    "player.secret", "scores.txt",      "analytics.log", "groovavivar.png",
};

} // namespace platform
