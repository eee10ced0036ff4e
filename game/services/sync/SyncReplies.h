#pragma once

#include "game/core/save/CloudSave.h"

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

} // namespace SyncReplies
