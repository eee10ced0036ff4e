#include "game/core/records/SettingsData.h"

#include "game/core/GameState.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/SaveText.h"
#include "platform/desktop/SecretStore.h"

#include <algorithm>
#include <optional>

namespace {

/// Old saves carried the salt. It is taken from them, and never written.
constexpr const char* SALT_KEY = "playerSalt";

/// The service's salts are tokens of 32 characters, and the game takes none longer than this from it.
constexpr std::size_t MAX_SALT_BYTES = 256;

/// Every pair that the game writes fits, even of the longest id and salt that it takes, each character escaped. A
/// longer text is no salt, so that no signed call spends milliseconds reading it.
constexpr std::size_t MAX_STORED_BYTES = platform::SecretStore::MAX_BYTES;

/// A salt stored alone is a token: printable, without spaces, and without the marks of a JSON text, which is what is
/// left of a damaged store.
bool CouldBeASaltStoredAlone(std::string_view text) {
    constexpr std::string_view JSON_MARKS = R"("{}[])";
    return !text.empty() && text.size() <= MAX_SALT_BYTES && std::ranges::all_of(text, [&](unsigned char c) {
        return c > ' ' && c < 0x7f && JSON_MARKS.find(c) == JSON_MARKS.npos;
    });
}

/// What the secret store holds: `{"id":…,"salt":…}`, the salt and the id that it was issued with, perhaps with other
/// members. A token is a salt stored alone, before the id was kept beside it. Anything else, like an empty or a damaged
/// text, is no salt.
struct StoredSalt {
    /// Nothing for a salt stored alone.
    std::optional<std::string> playerID;
    std::string salt;
};

StoredSalt ReadStoredSalt() {
    std::string text = platform::SecretStore::Get().secret();
    if (CouldBeASaltStoredAlone(text))
        return {std::nullopt, std::move(text)};
    if (text.size() > MAX_STORED_BYTES)
        return {};
    const Json json = ParseJson(text);
    const Json* id = FindMember(json, "id");
    const Json* salt = FindMember(json, "salt");
    if (id && id->is_string() && salt && salt->is_string())
        return {id->get<std::string>(), salt->get<std::string>()};
    return {};
}

} // namespace

void SettingsData::Init() const {
    if (!GameState::audioManager)
        return;
    GameState::audioManager->fxManager->SetMuted(!sfxOn);
    GameState::audioManager->musicManager->SetMuted(!musicOn);
}

void SettingsData::InitDefault() {
    InitWithJSON(Json::object());
}

void SettingsData::InitWithJSON(const Json& json) {
    sfxOn = GetBool(json, "sfxOn", true);
    musicOn = GetBool(json, "musicOn", true);
    shouldShowFirstAnimalSleepNotification = GetBool(json, "firstAnimalNotification", true);
    shouldShowAllAnimalsSleepNotification = GetBool(json, "allAnimalsNotification", true);
    toddlerModeOn = GetBool(json, "toddlerModeOn", false);
    isAdAgeConfirmed = GetBool(json, "isAdAgeConfirmed", false);
    isSyncAgeConfirmed = GetBool(json, "isSyncAgeConfirmed", false);
    newsVersion = GetInt(json, "newsVersion");
    storeVersion = GetInt(json, "storeVersion");
    playerID = GetString(json, "playerID");
    playerRegistered = GetBool(json, "playerRegistered", false);
    playerEmail = GetString(json, "playerEmail");
    playerRegSent = GetBool(json, "playerRegSent", false);

    if (const std::string salt = GetString(json, SALT_KEY); !salt.empty())
        SetPlayerSalt(salt);
}

Json SettingsData::GetJSON() const {
    return {
        {"sfxOn", sfxOn},
        {"musicOn", musicOn},
        {"firstAnimalNotification", shouldShowFirstAnimalSleepNotification},
        {"allAnimalsNotification", shouldShowAllAnimalsSleepNotification},
        {"toddlerModeOn", toddlerModeOn},
        {"isAdAgeConfirmed", isAdAgeConfirmed},
        {"isSyncAgeConfirmed", isSyncAgeConfirmed},
        {"newsVersion", newsVersion},
        {"storeVersion", storeVersion},
        {"playerID", playerID},
        {"playerRegistered", playerRegistered},
        {"playerEmail", playerEmail},
        {"playerRegSent", playerRegSent},
    };
}

bool SettingsData::RemoveSecrets(Json& json) const {
    return json.erase(SALT_KEY) > 0;
}

std::string SettingsData::playerSalt() const {
    StoredSalt stored = ReadStoredSalt();
    return stored.playerID == playerID ? std::move(stored.salt) : "";
}

void SettingsData::SetPlayerSalt(const std::string& salt) {
    platform::SecretStore::Get().SetSecret(salt.empty() ? "" : ToJsonText(Json{{"id", playerID}, {"salt", salt}}));
}

bool SettingsData::isPlayerSaltKnown() const {
    return platform::SecretStore::Get().hasAnswered();
}

std::string SettingsData::whyPlayerSaltIsUnknown() const {
    return platform::SecretStore::Get().whyUnanswered();
}

void SettingsData::TieStoredSaltToPlayerID() {
    if (const StoredSalt stored = ReadStoredSalt(); !stored.playerID && !stored.salt.empty())
        SetPlayerSalt(stored.salt);
}
