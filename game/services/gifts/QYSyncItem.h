#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SyncSigner;

enum class QYSyncItemType { None, Play, Gift, Visit, Promo };

/// Something that waits in the player's inbox at the sync service.
struct QYSyncItem {
    /// The items of an inbox reply whose signatures hold. A malformed reply has none.
    static std::vector<QYSyncItem> getGifts(std::string_view body, const SyncSigner& signer);

    std::string itemTo;
    std::string itemFrom;
    QYSyncItemType itemType = QYSyncItemType::None;
    /// What it is, such as "coins:500".
    std::string itemStr;
    std::string itemID;
};
