#pragma once

#include "tools/assets/pictures/Library.h"

#include <filesystem>

namespace assets {

/// Runs every .px source in the given files and folders. The language is described in assets/README.md.
Library LoadLibrary(const std::vector<std::filesystem::path>& sources);

} // namespace assets
