#pragma once

#include "game/core/save/CloudSave.h"

#include <memory>
#include <string>

struct PulledSave;
struct SaveReading;
struct SyncIdentity;

/// The game's side of cloud sync. It keeps a copy of both save files in the key-value store, decides what becomes of a
/// pulled save, and leads the player through an activation.
class CloudManager {
public:
    static constexpr std::string_view SaveKey = CloudSave::storeKey;

    CloudManager();

    /// Takes the new text of the "global" or the "local" file into the copy.
    void Save(std::string_view kind, std::shared_ptr<const std::string> text);
    /// The copy as the key-value store holds it.
    std::string CopyText() const;

    /// Adopts the save if it has more experience than this device's park, and is whole.
    static void HandleSyncSaveLoaded(PulledSave& pulled);
    /// Whether a pulled park can take the place of this one.
    static bool HoldsAPark(const SaveReading& park);

    /// Verifies each activation code in a link. The outcome's alert takes the place of whatever popup is open. Without
    /// a sync server the link says so, as the Cloud button does.
    static void HandleURL(std::string_view url);
    /// Tells the player that the settings name no sync server. Its OK only closes it.
    static void ShowNotSetUp();
    static void OnRegisterEmailComplete(bool success);
    static void OnRegisterCodeComplete(const std::optional<SyncIdentity>& identity);

    /// The texts of the copy, which start empty in every run and change only through `Save`. They are shared with the
    /// files' writer thread, which quotes them into the store.
    std::shared_ptr<const std::string> globalText;
    std::shared_ptr<const std::string> localText;
    int xp = 0;
};
