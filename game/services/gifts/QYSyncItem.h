#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

struct SyncSigner;
struct QYSyncInbox;

enum class QYSyncItemType { None, Play, Gift, Visit, Promo };

/// Something that waits in the player's inbox at the sync service.
struct QYSyncItem {
    /// The items of an inbox reply whose signatures hold, and the ids that it lists. A malformed reply has none.
    static QYSyncInbox getGifts(std::string_view body, const SyncSigner& signer);

    std::string itemTo;
    std::string itemFrom;
    QYSyncItemType itemType = QYSyncItemType::None;
    /// What it is, such as "coins:500".
    std::string itemStr;
    std::string itemID;
};

/// What an inbox reply brings.
struct QYSyncInbox {
    /// The items whose signatures hold.
    std::vector<QYSyncItem> items;
    /// The ids of all the items listed, those whose signatures fail too.
    std::set<std::string, std::less<>> listedIDs;
};
