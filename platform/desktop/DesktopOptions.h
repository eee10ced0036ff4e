#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// What the game's command line says, with the defaults filled in.
struct DesktopOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    /// With --settings: a file that is not there is then a mistake, not the defaults.
    bool isSettingsFileNamed = false;
    std::string link;
};

/// Nothing when --help or --version has been answered. Throws one plain line for a bad option.
std::optional<DesktopOptions> ParseDesktopOptions(int argc, char** argv);

} // namespace platform
