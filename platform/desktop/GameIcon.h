#pragma once

#include "platform/Image.h"

#include <optional>
#include <string>

namespace platform {

/// The picture that stands for the game in a title bar or a task bar, or none without the assets.
std::optional<Image> GameIcon();

/// The class by which the desktop knows the game's windows on X, as SDL gives it to them: the hint
/// SDL_VIDEO_X11_WMCLASS, or else the program's name.
std::string GameWindowClass();

} // namespace platform
