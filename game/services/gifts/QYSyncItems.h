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
    /// that it holds the item no more: a success that names the item, or that it knows no such item, as after an
    /// acknowledgement whose answer was lost. Otherwise the item may still wait in the inbox, and a later poll bring it
    /// again.
    void recieveSyncItem(const QYSyncItem& item, std::function<void(bool isGone)> onComplete);

    /// A poll's reply, if it brought verified items. Only they show it to be the service's answer to this poll, as the
    /// reply has no signature of its own, and so its list to be all the items that wait there.
    Signal<const QYSyncInbox&> SignalSyncItemsRecieved;

private:
    void regenSalt();

    WebRequests& _requests;
    std::string _salt;
    /// In UTC ticks.
    std::int64_t _nextCheck = 0;
};
