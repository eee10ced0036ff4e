#pragma once

#include "game/services/gifts/QYSyncItems.h"

#include <set>

/// Grants the publisher's gifts, announces them and acknowledges them once the park that holds them is on the disk.
/// Any other item stays in the inbox.
class KJGiftClient final : public Object {
public:
    /// Polls at once.
    explicit KJGiftClient(WebRequests& requests);

    void CheckForGiftIfNeeded() { _inbox.getSyncItems(); }

private:
    void HandleSyncItems(const std::vector<QYSyncItem>& items);
    /// For the player who was granted it, once the save that holds it has landed.
    void Acknowledge(const QYSyncItem& item, const std::string& player);

    QYSyncItems _inbox;
    /// The ids of the items granted in this run that the service may still deliver: their acknowledgement waits for
    /// the save, or for the service's answer. A poll that brings one back grants it no second time.
    std::set<std::string, std::less<>> _granted;
};
