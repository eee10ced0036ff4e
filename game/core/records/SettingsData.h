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

    /// The salt issued with `playerID`. It lives in the platform's secret store beside that id, and in no save, so it
    /// is empty while the store holds the salt of another id, one stored alone, or a text that holds no salt, such as a
    /// damaged one. Loading never erases it; setting it to "" does.
    std::string playerSalt() const;
    /// Stores the salt as the one of `playerID`, in place of whatever the store held.
    void SetPlayerSalt(const std::string& salt);
    /// The secret store has answered, so an empty salt is none. A keyring may take its time.
    bool isPlayerSaltKnown() const;
    /// While the salt is not known, why, when the store cannot answer in this run: a line that names its file and the
    /// reason. Empty otherwise.
    std::string whyPlayerSaltIsUnknown() const;
    /// A salt stored alone, before the id was kept beside it, belongs to the id saved with it: it is stored again
    /// with `playerID`. Only a token counts as one: a short line of printable characters, with no spaces and no marks
    /// of a JSON text. Nothing happens while the store has not answered.
    void TieStoredSaltToPlayerID();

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
