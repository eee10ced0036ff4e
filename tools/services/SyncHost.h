#pragma once

#include "tools/services/Folder.h"
#include "tools/services/Request.h"

namespace services {

/// The sync service: players, activation, saves and gifts, as docs/online.md describes them. It shares no signing code
/// with the game, so that each checks the other.
class SyncHost {
public:
    SyncHost(Folder& folder, std::string secret) : _folder(folder), _secret(std::move(secret)) {}

    /// Nothing for a request that is not this service's.
    std::optional<std::string> Answer(const Request& request);

    /// Safe while the service runs. Throws for an unknown player.
    static void QueueGift(Folder& folder, const std::string& playerId, const std::string& gift);

private:
    enum class Signing { Player, SecretOnly, Unsigned };
    struct Route;

    /// A request whose signature holds.
    struct Call {
        const Request& request;
        /// The path values after the game id.
        std::vector<std::string> values;
        std::string playerId;
        std::string playerSalt;
        std::string clientSalt;
    };

    Json Dispatch(const Route& route, const Request& request);
    std::string Sign(const Call& call, const std::string& text) const;

    Json Register(const Call& call);
    Json RegisterEmail(const Call& call);
    Json VerifyDevice(const Call& call);
    Json CurrentVersion(const Call& call);
    Json Pull(const Call& call);
    Json FindSave(const Call& call, bool withData);
    Json Push(const Call& call);
    Json GetItems(const Call& call);
    Json ReceiveItem(const Call& call);

    Folder& _folder;
    const std::string _secret;
};

} // namespace services
