#pragma once

#include "game/core/save/ManageableData.h"

/// The player's switches and cloud-sync identity on this device.
class SettingsData final : public ManageableData {
public:
    SettingsData() : ManageableData("SettingsData") {}

    /// Applies the sound switches to the audio.
    void Init() const;

    void InitDefault() override;
    void InitWithJSON(const Json& json) override;
    Json GetJSON() const override;
    bool RemoveSecrets(Json& json) const override;

    /// The salt lives in the platform's secret store and in no save. Loading never erases it; setting it to "" does.
    std::string playerSalt() const;
    void SetPlayerSalt(const std::string& salt);
    /// The secret store has answered, so an empty salt is none. A keyring may take its time.
    bool isPlayerSaltKnown() const;

    bool sfxOn = true;
    bool musicOn = true;
    bool shouldShowFirstAnimalSleepNotification = true;
    bool shouldShowAllAnimalsSleepNotification = true;
    /// Protected Mode: no money, ads, links, sharing or online services.
    bool toddlerModeOn = false;
    bool isAdAgeConfirmed = false;
    bool isSyncAgeConfirmed = false;
    int newsVersion = 0;
    int storeVersion = 0;

    std::string playerID;
    bool playerRegistered = false;
    std::string playerEmail;
    bool playerRegSent = false;
};
