#pragma once

#include "platform/Service.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The settings file's name in its folder, and the most that it may hold: some hundred times what every setting needs.
constexpr std::string_view SETTINGS_FILE_NAME = "settings.toml";
constexpr std::size_t SETTINGS_MAX_BYTES = 64 * 1024;

/// What the settings file can set, with the defaults. A new setting takes a member here, a line in `ReadValues` and
/// one in settings.example.toml.
struct SettingValues {
    enum class Purchases { Ask, Succeed, Fail, Off };
    enum class Ads { Ask, Finish, Skip, Off };

    /// An empty address turns that service off.
    struct Online {
        std::string syncUrl;
        std::string secret;
        std::string contentUrl;
        std::string reportUrl;

        bool operator==(const Online&) const = default;
    } online;

    /// What takes the place of a phone's store and video ads.
    struct StandIns {
        Purchases purchases = Purchases::Ask;
        Ads ads = Ads::Ask;

        bool operator==(const StandIns&) const = default;
    } standIns;

    /// Web pages that buttons lead to. An empty address opens nothing.
    struct Links {
        std::string storePage;
        std::string studioGames;
        std::string publisherGames;
        std::string partnerGame;
        std::string privacyPolicy;
        std::string analyticsPolicy;

        bool operator==(const Links&) const = default;
    } links;

    struct Credit {
        std::string name;
        std::string link;

        bool operator==(const Credit&) const = default;
    };

    /// The texts of the credits.
    struct Credits {
        std::string studio = "The Groova Vivar project";
        Credit firstAuthor{"Code"};
        Credit secondAuthor{"Design"};
        Credit artist{"Art"};
        Credit publisher{"The project"};
        std::string engine = "Made with SDL2";
        std::string framework = "and the Vexlo framework";
        std::array<std::string, 3> legalLines{"Every picture, font, sound and", "text was made for this game.",
                                              "No real money is ever spent."};

        bool operator==(const Credits&) const = default;
    } credits;

    bool operator==(const SettingValues&) const = default;
};

/// Whether the settings file is the one that the game looks for by default, or one that the player named.
enum class SettingsFile { Default, Named };

/// Reads settings from TOML. Throws one plain line when it is malformed, and logs keys that mean nothing.
SettingValues ParseSettings(std::string_view toml, std::string_view sourceName = "settings");
/// As `ParseSettings`; a default file that is not there gives the defaults, and a named one throws one plain line that
/// says so, as the player means a file that is not where they said. What is there but cannot be opened, is no regular
/// file or is longer than `SETTINGS_MAX_BYTES` throws one plain line that names it, at once and whatever it is. The
/// file stays as it is: it is the player's.
SettingValues LoadSettings(const std::filesystem::path& file, SettingsFile kind = SettingsFile::Default);

/// The settings in force: `Settings::Get().online.syncUrl`.
class Settings final : public Service<Settings>, public SettingValues {
public:
    explicit Settings(SettingValues values = {}) : SettingValues(std::move(values)) {}
};

} // namespace platform
