#include "game/core/records/SettingsData.h"

#include "game/core/GameState.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/SaveText.h"
#include "platform/desktop/SecretStore.h"

namespace {

/// Old saves carried the salt. It is taken from them, and never written.
constexpr const char* SALT_KEY = "playerSalt";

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
    return platform::SecretStore::Get().secret();
}

void SettingsData::SetPlayerSalt(const std::string& salt) {
    platform::SecretStore::Get().SetSecret(salt);
}

bool SettingsData::isPlayerSaltKnown() const {
    return platform::SecretStore::Get().hasAnswered();
}
