/*
 * Turns the command line into DesktopOptions. The default paths are worked out first, from the XDG
 * variables or the home folder, and the parser then overwrites those that the player names. Errors
 * of the parser pass through to the caller as exceptions.
 */
#include "platform/desktop/DesktopOptions.h"

#include "platform/storage/Settings.h"

#include <CLI/CLI.hpp>

namespace platform {
namespace {

/// The game's folder below an XDG base directory.
std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
    // A relative or empty base is ignored, as the XDG rules ask, and the folder below home is
    // used.
    if (const char* base = std::getenv(variable); base && base[0] == '/')
        return std::filesystem::path(base) / "groovavivar";
    const char* home = std::getenv("HOME");
    // With HOME=/home/ana and .config this gives /home/ana/.config/groovavivar. Without a home the
    // path is empty, which ParseDesktopOptions turns into an error for the data folder.
    return home && home[0] ? std::filesystem::path(home) / belowHome / "groovavivar" : std::filesystem::path();
}

/// The game's, or that of a program that runs the game with a probe in front.
std::string ProgramName(int argc, char** argv) {
    const std::string name = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "";
    return name.empty() ? "groovavivar" : name;
}

// CLI11 takes a returned text as the error to report, and an empty one as a pass.
std::string CheckLink(const std::string& text) {
    return text.find("://") == std::string::npos ? "\"" + text + "\" is not a link" : "";
}

} // namespace

std::optional<DesktopOptions> ParseDesktopOptions(int argc, char** argv) {
    std::string dataFolder = UserFolder("XDG_DATA_HOME", ".local/share");
    std::string settingsFile = UserFolder("XDG_CONFIG_HOME", ".config") / SETTINGS_FILE_NAME;
    std::string link;

    CLI::App parser("Groova Vivar: an animal park in the sky.", ProgramName(argc, argv));
    parser.set_version_flag("--version", "Groova Vivar " VIVAR_VERSION);
    parser.add_option("--data-dir", dataFolder, "Where the park is saved")->type_name("DIR")->capture_default_str();
    const CLI::Option* settingsOption =
        parser.add_option("--settings", settingsFile, "The settings file")->type_name("FILE")->capture_default_str();
    parser.add_option("LINK", link, "A link to open, such as groovavivar://register/CODE")->check(CheckLink);
    parser.footer("The left mouse button is your finger, Escape goes back, and F11 fills the screen.");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // CLI11 reports --help and --version by throwing; exit prints the answer.
        parser.exit(answer);
        return std::nullopt;
    }
    if (dataFolder.empty())
        throw std::runtime_error("There is no home folder to save in; name one with --data-dir");
    // The count tells a file named by the player from the default, even when both paths are the
    // same.
    return DesktopOptions{dataFolder, settingsFile, settingsOption->count() > 0, link};
}

} // namespace platform
