/*
 * Builds a request's address from the host, route, game id and path values, then closes it with
 * the client salt and an MD5 hash unless the route is unsigned. Replies are checked with the same
 * genHash.
 */
#include "game/services/sync/SyncRequests.h"

#include "game/services/sync/QYUtils.h"
#include "platform/host/Entropy.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* GAME_ID = "kj";

} // namespace

std::string SyncSigner::DrawSalt() {
    // The 64-bit subtraction gives 4294967295 without overflow, so the largest remainder,
    // 4294967294, leads to 2147483646.
    constexpr std::uint64_t SPAN = std::int64_t{INT_MAX} - INT_MIN;
    return std::to_string(INT_MIN + static_cast<std::int64_t>(platform::Entropy::Get().NextSeed() % SPAN));
}

std::optional<platform::HttpRequest> SyncSigner::MakeRequest(const SyncRoute& route,
                                                             const std::vector<std::string>& values,
                                                             const std::string& signedValue) const {
    const bool lacksPlayerSalt = route.signing == SyncRoute::Signing::PlayerSalt && playerSalt.empty();
    if (service.host.empty() || lacksPlayerSalt || !std::ranges::all_of(values, CanTravelInPath))
        return std::nullopt;

    platform::HttpRequest request{.url = service.host + std::string(route.path) + GAME_ID,
                                  .replyBytes = route.replyBytes};
    std::string signedText = GAME_ID;
    for (std::size_t i = 0; i < values.size(); i++) {
        // The address carries the encoded value but the hash covers the plain one: "a b" travels
        // as "a%20b" and is signed as "a b".
        request.url += "/" + platform::PercentEncode(values[i]);
        if (i >= route.unsignedValues)
            signedText += "/" + values[i];
    }
    if (!route.signedField.empty())
        request.form.emplace_back(route.signedField, signedValue);
    if (route.signing == SyncRoute::Signing::Unsigned)
        return request;

    // No slash parts the salt from the signed value: pushing "D" for player "P7" with salt "-12"
    // signs "kj/P7/-12D".
    signedText += "/" + clientSalt + signedValue;
    const bool hasPlayer = route.signing == SyncRoute::Signing::PlayerSalt;
    const std::string hash = hasPlayer ? genHash(signedText) : QYUtils::CalculateMD5Hash(signedText + service.secret);
    request.url += "/" + clientSalt + "/" + hash;
    return request;
}

std::string SyncSigner::genHash(const std::string& text) const {
    return QYUtils::CalculateMD5Hash(text + playerSalt + service.secret);
}
