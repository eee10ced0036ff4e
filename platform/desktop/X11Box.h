#pragma once

#include <string_view>

namespace platform {

/// Shows the text, a line for each '\n', under the title in a box on the X display, with the game's window class and
/// icon, so that a task bar shows it as the game's. It returns once the player has closed it, with Return, Escape,
/// space, its button or the title bar; false at once where there is no X display to show it on.
bool ShowX11Box(std::string_view title, std::string_view text);

} // namespace platform
