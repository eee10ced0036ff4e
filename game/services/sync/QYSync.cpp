/*
 * Keeps the player's identity in the settings and exchanges saves with the sync service through
 * one shared instance. A download takes three steps: getSaveIfNeeded compares versions, Pull
 * fetches the save and has it read in a chore, and Update hands the result to SignalNewSave.
 * `_running` keeps these steps and the activation requests apart, while `_salt` must stay
 * unchanged from a signed request until its reply is checked. Replies that arrive after a change
 * of player are dropped.
 */
#include "game/services/sync/QYSync.h"

#include "game/app/Core.h"
#include "game/core/records/SettingsData.h"
#include "game/core/save/DataManager.h"
#include "game/services/sync/CloudManager.h"
#include "platform/Log.h"
#include "platform/host/SystemInfo.h"
#include "platform/host/WallClock.h"
#include "platform/storage/KeyValueStore.h"

using platform::KeyValueStore;
using platform::WallClock;

namespace {

constexpr float ACTIVATION_TIMEOUT = 10;
// The key names no player, so whatever drops or switches the player deletes it; otherwise the new
// player's save would be compared with the old one's version.
constexpr std::string_view VERSION_KEY = "QYSync_groovavivar_version";

bool CanActivate() {
    return !QYSync::playerID().empty() && !QYSync::playerRegistered();
}

/// What the disk holds is the park of the player who pulled it, and of nobody who took that player's place meanwhile.
OnceSaved::Deed StoreVersionFor(int version) {
    // The capture copies the id as it is now, since playerID() refers to the live setting, which
    // may differ by the time the deed runs.
    return [version, player = QYSync::playerID()] {
        if (player == QYSync::playerID())
            QYSync::SetSaveVersion(version);
    };
}

// Changes the id and salt in memory; the callers follow with SaveAllData, after setting whatever
// else belongs to the identity.
void SetCredentials(const SyncIdentity& identity) {
    Core::settingsData->playerID = identity.playerID;
    Core::settingsData->SetPlayerSalt(identity.playerSalt);
}

} // namespace

QYSync::QYSync(WebRequests& requests, SyncService service)
    : _requests(requests), _service(std::move(service)), _sessionStart(WallClock::Get().utcTicks()) {}

bool QYSync::isSetUp() {
    return instance && !instance->_service.host.empty();
}

const std::string& QYSync::playerID() {
    return Core::settingsData->playerID;
}

bool QYSync::playerRegistered() {
    return Core::settingsData->playerRegistered;
}

const std::string& QYSync::playerEmail() {
    return Core::settingsData->playerEmail;
}

// The signer holds its own copies of the salts and the service, so one made earlier goes on
// signing for the player it was made for.
SyncSigner QYSync::SignerWith(std::string clientSalt) {
    return {instance->_service, Core::settingsData->playerSalt(), std::move(clientSalt)};
}

// Does not test `_running` itself: callers do so before they start, or run inside a reply that has
// just cleared it.
void QYSync::Run(const std::optional<platform::HttpRequest>& request, float timeout,
                 std::function<void(std::string_view body)> onReply) {
    if (!request)
        return onReply({});
    _running = true;
    const auto finish = [this, onReply = std::move(onReply), asker = playerID()](const platform::HttpReply& reply) {
        // Cleared before the handler runs, because the handler may start the next request, as the
        // version check does with Pull, and clearing it afterwards would undo that request's
        // claim.
        _running = false;
        // The player may have deleted all data meanwhile.
        onReply(reply && asker == playerID() ? *reply : std::string_view());
    };
    _requests.Send(*request, finish, timeout);
}

bool QYSync::SettleIdentity() {
    SettingsData& settings = *Core::settingsData;
    settings.TieStoredSaltToPlayerID();
    if (playerID().empty() || !settings.playerSalt().empty())
        return true;
    // Nothing has been changed in the identity at this point, so a later call can decide once the
    // store has answered.
    if (!settings.isPlayerSaltKnown())
        return false;
    platform::Log("Player {} has lost its sync salt, so the game registers a new player", playerID());
    settings.playerID.clear();
    settings.playerRegistered = false;
    settings.playerEmail.clear();
    // A code that was sent belongs to the player dropped.
    settings.playerRegSent = false;
    KeyValueStore::Get().DeleteKey(VERSION_KEY);
    return true;
}

void QYSync::getPlayerIDIfNeeded() {
    if (!playerID().empty())
        return;
    // The first random number is the client salt, the second the route's path value. Register is
    // signed with the secret alone, so the missing player salt does not stop it.
    const auto request = SignerWith(SyncSigner::DrawSalt()).MakeRequest(SyncRoutes::Register, {SyncSigner::DrawSalt()});
    if (!request)
        return;
    // This bypasses Run and leaves `_running` alone. A failed reply reads as an empty body, which
    // yields no identity, so the id stays empty and a later call asks again.
    instance->_requests.Send(*request, [](const platform::HttpReply& reply) {
        const auto identity = SyncReplies::ReadRegistration(reply.value_or(""));
        // Of two requests in flight, the first to be answered wins.
        if (identity && playerID().empty()) {
            SetCredentials(*identity);
            Core::SaveAllData();
        }
    });
}

void QYSync::registerEmail(const std::string& email, EmailHandler onComplete) {
    if (!CanActivate() || instance->_running)
        return onComplete(false, false);
    auto request = instance->signer().MakeRequest(SyncRoutes::RegisterEmail, {playerID()}, email);
    // Added after signing: the hash covers the address but not this field.
    if (request)
        request->form.emplace_back("promote", "1");
    instance->Run(request, ACTIVATION_TIMEOUT, [onComplete = std::move(onComplete)](std::string_view body) {
        instance->regenSalt();
        const std::optional<bool> isNewDevice = SyncReplies::ReadEmailSent(body);
        // "NewDevice" gives (true, true), another success (true, false), and a failure (false,
        // false).
        onComplete(isNewDevice.has_value(), isNewDevice.value_or(false));
    });
}

void QYSync::registerCode(const std::string& code, CodeHandler onComplete) {
    if (!CanActivate() || instance->_running)
        return onComplete(std::nullopt);
    const auto request = instance->signer().MakeRequest(SyncRoutes::VerifyDevice, {playerID(), code});
    instance->Run(request, ACTIVATION_TIMEOUT, [onComplete = std::move(onComplete)](std::string_view body) {
        instance->regenSalt();
        const auto identity = SyncReplies::ReadVerification(body, playerID());
        if (identity) {
            // Another identity waits for the player's choice. Were this one registered now, quitting before the
            // choice would bar activation for good.
            Core::settingsData->playerRegistered = identity->playerID == playerID();
            Core::settingsData->playerEmail = identity->playerEmail;
            Core::SaveAllData();
        }
        // An identity with another id is not adopted here, though its address is already stored;
        // switchRegisteredPlayer adopts it.
        onComplete(identity);
    });
}

// The credentials and the registered flag must be set before getSaveIfNeeded, which tests the flag
// and signs with the new salt. A reply still on its way to the former player then reaches its
// handler as an empty body.
void QYSync::switchRegisteredPlayer(const SyncIdentity& identity) {
    KeyValueStore::Get().DeleteKey(VERSION_KEY);
    SetCredentials(identity);
    Core::settingsData->playerEmail = identity.playerEmail;
    Core::settingsData->playerRegistered = true;
    Core::SaveAllData();
    getSaveIfNeeded();
}

int QYSync::saveVersion() {
    return KeyValueStore::Get().GetInt(VERSION_KEY);
}

void QYSync::SetSaveVersion(int version) {
    KeyValueStore::Get().SetInt(VERSION_KEY, version);
}

bool QYSync::IsGenuine(const std::optional<FoundSave>& save) const {
    return SyncReplies::IsSigned(save, signer(), playerID());
}

void QYSync::getSaveIfNeeded() {
    if (playerID().empty() || !playerRegistered() || instance->_running)
        return;
    const auto request = instance->signer().MakeRequest(SyncRoutes::CurrentVersion, {playerID()});
    instance->Run(request, WebRequests::NO_TIMEOUT, [](std::string_view body) {
        const auto current = SyncReplies::ReadCurrentVersion(body);
        // A failed request leaves `current` empty, and IsGenuine is false for that, so the version
        // is not touched. Any difference counts: with 7 stored, a server version of 5 is pulled
        // too.
        if (instance->IsGenuine(current) && current->version != saveVersion())
            instance->Pull();
    });
}

void QYSync::Pull() {
    // The version reply has been checked by now, so the salt may change, and a signature made for
    // the old salt will not pass for the pull.
    regenSalt();
    Run(signer().MakeRequest(SyncRoutes::Pull, {playerID()}), WebRequests::NO_TIMEOUT, [this](std::string_view body) {
        if (body.empty())
            return;
        // The pull runs on until what it brought has been read and taken.
        _running = true;
        _puller = playerID();
        // The chore owns copies of all it reads: the body's view need not outlive this handler,
        // and the player or salt may change on the game thread meanwhile.
        _pulled.emplace([body = std::string(body), signer = signer(), player = playerID(),
                         slugs = Core::globalDataManager->recordSlugs()] {
            return SyncReplies::ReadSignedPull(body, signer, player, slugs);
        });
    });
}

void QYSync::SetSaveVersionOnceOnDisk(int version) {
    Core::globalDataManager->onceSaved.AfterLastWrite(StoreVersionFor(version));
}

void QYSync::SetSaveVersionOnceAdopted(int version) {
    // No request is out, but the flag makes version checks and activations turn back until the
    // adopted park's write has ended.
    _running = true;
    Core::globalDataManager->onceSaved.AfterLastWrite(StoreVersionFor(version), [] {
        if (instance)
            instance->_running = false;
    });
}

void QYSync::Update() {
    if (!_pulled || !_pulled->hasEnded())
        return;
    std::optional<PulledSave> pulled = _pulled->Take();
    _pulled.reset();
    // Released before the signal, so that a listener calling SetSaveVersionOnceAdopted can claim
    // the flag again without losing it here.
    _running = false;
    // The player may have deleted all data meanwhile.
    if (pulled && _puller == playerID())
        SignalNewSave.Raise(*pulled);
}

void QYSync::pushToServer() {
    const std::string record = KeyValueStore::Get().GetString(CloudManager::SaveKey);
    if (playerID().empty() || record.empty())
        return;
    // The client salt stays as it is: a reply that is on its way will be checked against it.
    auto request = instance->signer().MakeRequest(SyncRoutes::Push, {playerID()}, record);
    if (!request)
        return;
    // Whole seconds since the start or the latest resume: 90.7 seconds are sent as 90.
    const std::int64_t seconds = (WallClock::Get().utcTicks() - instance->_sessionStart) / WallClock::TICKS_PER_SECOND;
    request->form.insert(request->form.end(), {{"p", "Android"}, {"l", Locale()}, {"pt", std::to_string(seconds)}});
    request->shouldDelayQuit = true;
    platform::Http::Get().Send(*request);
}

std::string QYSync::Locale() {
    const std::string name = platform::LocaleName();
    return name.empty() ? "Unknown" : name;
}

void QYSync::HandleResume() {
    _sessionStart = WallClock::Get().utcTicks();
}
