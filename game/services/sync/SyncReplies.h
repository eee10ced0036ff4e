#pragma once

#include "game/core/save/CloudSave.h"
#include "game/core/save/SaveReading.h"

#include <optional>
#include <string>
#include <string_view>

struct SyncIdentity {
    std::string playerID;
    std::string playerSalt;
    std::string playerEmail;
};

/// The reply of the version check, whose `data` is empty, or of the pull. Its signature `h` is not checked yet.
struct FoundSave {
    int version = 0;
    std::string data;
    std::string h;
};

struct SyncSigner;

/// A pull whose signature holds, read whole, as the cloud-save side takes it: the record in its `data`, and the park in
/// that read for the records of the global file. Nothing of it is read again on the game thread.
struct PulledSave {
    int version = 0;
    /// The service holds no save under that version.
    bool isEmpty = false;
    /// Nothing when the record is malformed or of the wrong types.
    std::optional<CloudSave> record;
    /// The record's global text, read, when there is a record.
    std::optional<SaveReading> park;
};

/// Each gives nothing for a reply that is malformed, incomplete or a refusal.
namespace SyncReplies {

std::optional<SyncIdentity> ReadRegistration(std::string_view body);
/// Whether the address was activated before.
std::optional<bool> ReadEmailSent(std::string_view body);
/// The identity that the code belongs to. It has a salt only if it is not the player's own.
std::optional<SyncIdentity> ReadVerification(std::string_view body, const std::string& ownPlayerID);
std::optional<FoundSave> ReadCurrentVersion(std::string_view body);
std::optional<FoundSave> ReadPull(std::string_view body);
/// The save in a pull's `data`: a value of the wrong type spoils it too, and a missing file reads as empty.
std::optional<CloudSave> ReadPulledSave(std::string_view data);
/// Whether the service signed the reply for that player and the signer's client salt.
bool IsSigned(const std::optional<FoundSave>& reply, const SyncSigner& signer, const std::string& playerID);
/// A pull's reply, signed as `IsSigned` checks, with the park read for `parkSlugs`. It needs nothing of the game, so it
/// may be read on any thread.
std::optional<PulledSave> ReadSignedPull(std::string_view body, const SyncSigner& signer, const std::string& playerID,
                                         const std::vector<std::string>& parkSlugs);

} // namespace SyncReplies
