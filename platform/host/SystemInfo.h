#pragma once

#include <string>

namespace platform {

/// Such as "1.5.0".
std::string AppVersion();
/// The user's language and country, such as "en-US". Empty when the system names none.
std::string LocaleName();

} // namespace platform
