/*
 * Turns the service's reply bodies into typed values, or into nothing. The readers do not leave at
 * a failed check: they state it with Require and let IfSound give the verdict at the end. A save
 * passes through two layers, first the signed reply, then the record inside its data, and
 * ReadSignedPull opens the second only after the signature holds.
 */
#include "game/services/sync/SyncReplies.h"

#include "game/services/sync/SyncRequests.h"
#include "game/services/web/ReplyReader.h"

namespace {

constexpr std::string_view NEW_DEVICE = "NewDevice";
constexpr std::size_t MAX_IDENTITY_BYTES = 256;

// Returns the success text because its wording matters to the callers: "Found" for a save,
// "NewDevice" for an address in use. An error text spoils the reply even beside a success.
std::string RequireSuccess(const ReplyReader& reply) {
    std::string success = reply.Text("success");
    reply.Require(!success.empty() && reply.Text("error").empty());
    return success;
}

/// It will be shown, saved and handed to the keyring.
bool IsIdentityText(std::string_view text) {
    return !text.empty() && text.size() <= MAX_IDENTITY_BYTES && text.find('\0') == text.npos;
}

// The id becomes part of request paths, so one that MakeRequest would refuse is turned down before
// it is stored.
bool IsComplete(const SyncIdentity& identity) {
    return IsIdentityText(identity.playerID) && SyncSigner::CanTravelInPath(identity.playerID) &&
           IsIdentityText(identity.playerSalt);
}

std::optional<FoundSave> ReadFoundSave(std::string_view body, bool hasData) {
    const ReplyReader reply(body);
    reply.Require(RequireSuccess(reply) == "Found");
    // The version check leaves `data` empty, so its signature is later checked over an empty text.
    return reply.IfSound(FoundSave{reply.Int("id").value_or(0), hasData ? reply.Text("data") : "", reply.Text("h")});
}

} // namespace

std::optional<SyncIdentity> SyncReplies::ReadRegistration(std::string_view body) {
    const ReplyReader reply(body);
    const SyncIdentity identity{reply.Text("player_id"), reply.Text("player_ss")};
    reply.Require(reply.Text("error").empty() && IsComplete(identity));
    return reply.IfSound(identity);
}

std::optional<bool> SyncReplies::ReadEmailSent(std::string_view body) {
    const ReplyReader reply(body);
    // The argument is evaluated before IfSound runs, so a missing success is already recorded when
    // the verdict falls.
    return reply.IfSound(RequireSuccess(reply) == NEW_DEVICE);
}

std::optional<SyncIdentity> SyncReplies::ReadVerification(std::string_view body, const std::string& ownPlayerID) {
    const ReplyReader reply(body);
    const SyncIdentity named{reply.Text("player_id"), reply.Text("player_ss"), reply.Text("player_email")};
    reply.Require(named.playerEmail.size() <= MAX_IDENTITY_BYTES);
    // The player's own id comes back without a salt, since the settings already hold it. Refusals
    // can pass here too, and IfSound turns them into nothing.
    if (RequireSuccess(reply) != NEW_DEVICE || named.playerID == ownPlayerID)
        return reply.IfSound(SyncIdentity{.playerID = ownPlayerID, .playerEmail = named.playerEmail});
    reply.Require(IsComplete(named));
    return reply.IfSound(named);
}

std::optional<FoundSave> SyncReplies::ReadCurrentVersion(std::string_view body) {
    return ReadFoundSave(body, false);
}

std::optional<FoundSave> SyncReplies::ReadPull(std::string_view body) {
    return ReadFoundSave(body, true);
}

std::optional<CloudSave> SyncReplies::ReadPulledSave(std::string_view data) {
    const ReplyReader record(data);
    return record.IfSound(CloudSave{record.Text("localDataString"), record.Text("globalDataString"),
                                    record.Int("dataVersion").value_or(0), record.Int("xp").value_or(0)});
}

bool SyncReplies::IsSigned(const std::optional<FoundSave>& reply, const SyncSigner& signer,
                           const std::string& playerID) {
    // For player "P7", client salt "-12", version 5 and no data the text is "P7-125", to which
    // genHash adds the player salt and the secret.
    return reply &&
           reply->h == signer.genHash(playerID + signer.clientSalt + std::to_string(reply->version) + reply->data);
}

std::optional<PulledSave> SyncReplies::ReadSignedPull(std::string_view body, const SyncSigner& signer,
                                                      const std::string& playerID,
                                                      const std::vector<std::string>& parkSlugs) {
    const std::optional<FoundSave> reply = ReadPull(body);
    if (!IsSigned(reply, signer, playerID))
        return std::nullopt;
    // `isEmpty` tells a version without a save from one whose record cannot be read, as `record`
    // alone would not.
    PulledSave pulled{.version = reply->version, .isEmpty = reply->data.empty(), .record = ReadPulledSave(reply->data)};
    if (pulled.record)
        pulled.park.emplace(pulled.record->globalDataString.value_or(""), parkSlugs);
    return pulled;
}
