#pragma once

#include "framework/core/Signal.h"
#include "game/services/gifts/QYSyncItem.h"

#include <cstdint>
#include <functional>

class WebRequests;

/// The client of the player's inbox. It has a client salt of its own, so it runs beside the other sync requests.
class QYSyncItems {
public:
    explicit QYSyncItems(WebRequests& requests);

    /// Polls, at most once in ten minutes and only with a player id.
    void getSyncItems();
    /// Acknowledges an item, so that the service stops delivering it. `onComplete` is told whether the service answered
    /// that it took the acknowledgement: otherwise the item may still wait in the inbox, and a later poll bring it
    /// again.
    void recieveSyncItem(const QYSyncItem& item, std::function<void(bool isReceived)> onComplete);

    /// The verified items of a poll, if it brought any.
    Signal<const std::vector<QYSyncItem>&> SignalSyncItemsRecieved;

private:
    void regenSalt();

    WebRequests& _requests;
    std::string _salt;
    /// In UTC ticks.
    std::int64_t _nextCheck = 0;
};
