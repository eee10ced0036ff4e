#pragma once

#include "game/services/web/ReplyBytes.h"
#include "platform/net/Http.h"

/// The sync service's base address, which is empty while it is off, and the secret shared with it.
struct SyncService {
    std::string host;
    std::string secret;
};

/// One kind of request to the sync service; docs/online.md describes the protocol.
struct SyncRoute {
    /// What the hash ends with, before the secret. An unsigned request has neither client salt nor hash.
    enum class Signing { PlayerSalt, SecretOnly, Unsigned };

    std::string_view path;
    Signing signing = Signing::PlayerSalt;
    /// The form field that the hash covers. A route that has one is a POST.
    std::string_view signedField;
    /// How many of the first path values the hash leaves out.
    std::size_t unsignedValues = 0;
    std::size_t replyBytes = ReplyBytes::SHORT;
};

/// Beside each route stand its path values between the game id and the client salt.
namespace SyncRoutes {

using enum SyncRoute::Signing;

inline constexpr SyncRoute Register{"/register/", SecretOnly};                               // a random number
inline constexpr SyncRoute RegisterEmail{"/register_email/", PlayerSalt, "email"};           // player
inline constexpr SyncRoute VerifyDevice{"/verify_device/", Unsigned};                        // player, code
inline constexpr SyncRoute CurrentVersion{"/sync/current_version/"};                         // player
inline constexpr SyncRoute Pull{.path = "/sync/pull/", .replyBytes = ReplyBytes::SAVE};      // player
inline constexpr SyncRoute Push{"/sync/push/", PlayerSalt, "data"};                          // player
inline constexpr SyncRoute GetItems{.path = "/get_items/", .replyBytes = ReplyBytes::GIFTS}; // player
inline constexpr SyncRoute ReceiveItem{"/receive_item/"};                                    // player, item

// The game makes none of these yet.
inline constexpr SyncRoute RegisterEmailLang{"/register_email_lang/", PlayerSalt, "email", 1}; // language, player
inline constexpr SyncRoute RegisterFB{"/register_fb/"};                                        // player, social id
inline constexpr SyncRoute SwapFB{"/swap_fb/"};               // player, new player, social id
inline constexpr SyncRoute RegisterPG{"/register_pg/"};       // player, games id
inline constexpr SyncRoute CheckPG{"/check_pg/", SecretOnly}; // games id
inline constexpr SyncRoute SwapPG{"/swap_pg/", SecretOnly};   // player to adopt, games id
inline constexpr SyncRoute FriendGame{.path = "/friend/pull_game/", .replyBytes = ReplyBytes::SAVE}; // player, friend
inline constexpr SyncRoute FriendMeta{"/friend/pull_meta/", PlayerSalt, "friends"};                  // player
inline constexpr SyncRoute PlayerDetails{"/player_details/"};                                        // player
inline constexpr SyncRoute GetVisits{"/get_visits/"};                                                // player
inline constexpr SyncRoute SendItem{"/send_item/", PlayerSalt, "itemStr"}; // item type, player, receiver

} // namespace SyncRoutes

/// Builds and signs requests, and checks the signatures of replies, for one player and one client salt.
struct SyncSigner {
    /// From -2147483648 to 2147483646. It leaves the game's own random sequence alone.
    static std::string DrawSalt();
    /// "." and ".." would change a request's path, however they were encoded.
    static bool CanTravelInPath(std::string_view value) { return value != "." && value != ".."; }

    /// Nothing while the service is off, for a value that cannot travel in a path, and for a request signed with the
    /// player salt while there is none: the service would refuse it.
    std::optional<platform::HttpRequest> MakeRequest(const SyncRoute& route, const std::vector<std::string>& values,
                                                     const std::string& signedValue = {}) const;
    /// The digest of the text, the player salt and the secret.
    std::string genHash(const std::string& text) const;

    SyncService service;
    std::string playerSalt;
    std::string clientSalt;
};
