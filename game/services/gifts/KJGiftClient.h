#pragma once

#include "game/services/gifts/QYSyncItems.h"

/// Grants the publisher's gifts, announces them and acknowledges them. Any other item stays in the inbox.
class KJGiftClient final : public Object {
public:
    /// Polls at once.
    explicit KJGiftClient(WebRequests& requests);

    void CheckForGiftIfNeeded() { _inbox.getSyncItems(); }

private:
    void HandleSyncItems(const std::vector<QYSyncItem>& items);

    QYSyncItems _inbox;
};
