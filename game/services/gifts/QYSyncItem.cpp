/*
 * Reads an inbox reply of the sync service into the list of ids it names and the items whose
 * signature matches. A gift goes into the item list only if its id can also be sent back in a
 * request path.
 */
#include "game/services/gifts/QYSyncItem.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/services/sync/SyncRequests.h"
#include "game/services/web/ReplyReader.h"

#include <algorithm>

namespace {

QYSyncItemType TypeNamed(std::string_view name) {
    constexpr std::array<std::string_view, 5> NAMES{"none", "play", "gift", "visit", "promo"};
    const auto found = std::ranges::find(NAMES, ToLower(name));
    // The position in NAMES becomes the enum value, so both must keep the same order: "gift" is at
    // 2, as is Gift. An unknown name becomes None.
    return found == NAMES.end() ? QYSyncItemType::None : static_cast<QYSyncItemType>(found - NAMES.begin());
}

} // namespace

QYSyncInbox QYSyncItem::getGifts(std::string_view body, const SyncSigner& signer) {
    const ReplyReader reply(body);
    reply.Require(reply.Text("success") == "Found");
    QYSyncInbox inbox;
    for (const ReplyReader& gift : reply.Objects("gifts")) {
        const std::string type = gift.Text("gift_type");
        QYSyncItem item{gift.Text("gift_to"), gift.Text("gift_from"), TypeNamed(type), gift.Text("gift_str"),
                        gift.Text("gift_id")};
        // Added before the signature test, because KJGiftClient forgets a granted id once the
        // service no longer lists it.
        inbox.listedIDs.insert(item.itemID);
        // The signature covers the type as it was sent, not the parsed enum, and depends on this
        // order of the fields.
        const std::string signedText = item.itemID + item.itemTo + item.itemFrom + type + item.itemStr;
        // An item that could not be acknowledged would be granted again at every poll.
        if (gift.Text("h") == signer.genHash(signedText + signer.clientSalt) &&
            SyncSigner::CanTravelInPath(item.itemID))
            inbox.items.push_back(std::move(item));
    }
    return reply.isSound() ? inbox : QYSyncInbox();
}
