#pragma once

#include "game/services/gifts/QYSyncItems.h"

#include <memory>
#include <set>

/// Grants the publisher's gifts, announces them and acknowledges them once the park that holds them is on the disk.
/// Any other item stays in the inbox. The park keeps the id of each gift that it was granted until the service has
/// answered its acknowledgement, or until a poll finds the gift no more at the service, so that a gift delivered again,
/// after a lost answer or a kill, is acknowledged again and granted no second time.
class KJGiftClient final : public Object {
public:
    /// Polls at once.
    explicit KJGiftClient(WebRequests& requests);

    void CheckForGiftIfNeeded() { _inbox.getSyncItems(); }

private:
    /// Counts an item's acknowledgement as on its way for as long as it lives: in the deed that waits for the save,
    /// then in the request that waits for the answer. A park replaced meanwhile drops the deed, and so the count.
    class Sending;

    void HandleSyncItems(const QYSyncInbox& inbox);
    /// For the player who was granted it, once the save that holds it has landed.
    void Acknowledge(const QYSyncItem& item, const std::string& player, std::shared_ptr<Sending> sending);

    QYSyncItems _inbox;
    /// The ids whose acknowledgement is on its way. A poll that brings one back meanwhile leaves it to that.
    std::set<std::string, std::less<>> _sending;
};
