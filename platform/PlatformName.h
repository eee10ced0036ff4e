#pragma once

#include <string_view>

namespace platform {

/// The name of the system that the game runs on, such as "Linux" or "Android".
std::string_view PlatformName();

} // namespace platform
