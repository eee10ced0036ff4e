#pragma once

#include "framework/core/Signal.h"
#include "game/services/sync/SyncReplies.h"
#include "game/services/sync/SyncRequests.h"
#include "game/services/web/WebRequests.h"
#include "platform/host/Chore.h"

/// The client of the sync service: the player's identity, its activation by e-mail, and the cloud save's way up and
/// down. Of the version check, the pull and the two activation requests only one runs at a time.
class QYSync {
public:
    using EmailHandler = std::function<void(bool success, bool newDevice)>;
    /// Gets the identity that the code belongs to, or nothing on any failure.
    using CodeHandler = std::function<void(const std::optional<SyncIdentity>&)>;

    static inline QYSync* instance = nullptr;

    QYSync(WebRequests& requests, SyncService service);

    /// False while the settings name no usable sync server: then no request can go out.
    static bool isSetUp();
    static const std::string& playerID();
    static bool playerRegistered();
    static const std::string& playerEmail();
    /// Signs for the current player.
    static SyncSigner SignerWith(std::string clientSalt);

    /// False while there is an id, and the secret store has not said whether it holds its salt. Without one (the store
    /// may hold another id's) the id can sign nothing, so then it is dropped, and the game registers afresh as at a
    /// first start.
    static bool SettleIdentity();
    static void getPlayerIDIfNeeded();
    /// Both fail at once without a player id, for a registered player, and while another request runs.
    static void registerEmail(const std::string& email, EmailHandler onComplete);
    static void registerCode(const std::string& code, CodeHandler onComplete);
    /// Becomes the player who activated the address before, and fetches that player's save.
    static void switchRegisteredPlayer(const SyncIdentity& identity);

    /// The server's version of the last save that was taken over.
    static int saveVersion();
    static void SetSaveVersion(int version);
    /// Stores the version of a pulled save that the park in memory holds, or is ahead of, once the main file's last
    /// write, or a later one, has landed: at once if it has, else in a later frame or at a pause or the quit, and not
    /// if the park is replaced or the player is another by then.
    static void SetSaveVersionOnceOnDisk(int version);
    /// The same for the park that a pull brought, loaded and not yet saved: its first write counts, and the pull runs
    /// on until that write has ended. A kill before it lands leaves the save to be pulled again.
    void SetSaveVersionOnceAdopted(int version);
    /// For a registered player: pulls the server's save if its version differs.
    static void getSaveIfNeeded();
    /// Uploads what was saved last. It goes on while the game is paused, and reports nothing back.
    static void pushToServer();
    static std::string Locale();

    void HandleResume();
    /// Takes a pulled save that was read off the game thread in an earlier frame. Replies wait while it is not called.
    void Update();

    /// Each pulled save whose signature holds, which the listener may take apart.
    Signal<PulledSave&> SignalNewSave;

private:
    SyncSigner signer() const { return SignerWith(_salt); }
    void regenSalt() { _salt = SyncSigner::DrawSalt(); }
    /// Sends a request under `_running`. The handler gets an empty body on failure, at once if nothing can be sent.
    void Run(const std::optional<platform::HttpRequest>& request, float timeout,
             std::function<void(std::string_view body)> onReply);
    bool IsGenuine(const std::optional<FoundSave>& save) const;
    void Pull();

    WebRequests& _requests;
    const SyncService _service;
    std::string _salt = SyncSigner::DrawSalt();
    bool _running = false;
    /// A pull's reply is read whole off the game thread, as it may hold a park. It runs on under `_running` until it is
    /// taken, and then counts only if it was read for the player of the time.
    std::optional<platform::Chore<std::optional<PulledSave>>> _pulled;
    std::string _puller;
    /// The UTC ticks of the start or the latest resume.
    std::int64_t _sessionStart;
};
