#pragma once

#include "game/services/feeds/ContentFeed.h"

/// Downloads the shop's amounts and sales into `StoreData`.
class KJStore final : private ContentFeed {
public:
    KJStore(WebRequests& requests, std::string host) : ContentFeed(requests, std::move(host)) {}

    void CheckForStore();
    /// Unless the last check was less than ten minutes ago.
    void CheckForStoreIfNeeded();
};
