/*
 * Polls the service for the player's waiting items and acknowledges them one at a time. Both kinds
 * of request are signed with the one salt held here, and a poll's reply is checked with it too. So
 * the salt must stay as it is until the reply is in, and both reply handlers then draw a new one.
 */
#include "game/services/gifts/QYSyncItems.h"

#include "game/services/sync/QYSync.h"
#include "game/services/web/ReplyReader.h"
#include "platform/host/WallClock.h"

namespace {

constexpr std::int64_t CHECK_INTERVAL = 600 * platform::WallClock::TICKS_PER_SECOND;

} // namespace

QYSyncItems::QYSyncItems(WebRequests& requests) : _requests(requests), _salt(SyncSigner::DrawSalt()) {}

void QYSyncItems::getSyncItems() {
    const std::int64_t now = platform::WallClock::Get().utcTicks();
    if (now < _nextCheck || QYSync::playerID().empty())
        return;
    const auto request = QYSync::SignerWith(_salt).MakeRequest(SyncRoutes::GetItems, {QYSync::playerID()});
    if (!request)
        return;
    // Set only once a request could be built, so a poll that was never sent is tried again at the
    // next call, while one whose reply fails waits out the interval.
    _nextCheck = now + CHECK_INTERVAL;
    _requests.Send(*request, [this](const platform::HttpReply& reply) {
        const QYSyncInbox inbox = QYSyncItem::getGifts(reply.value_or(""), QYSync::SignerWith(_salt));
        if (!inbox.items.empty())
            SignalSyncItemsRecieved.Raise(inbox);
        regenSalt();
    });
}

void QYSyncItems::recieveSyncItem(const QYSyncItem& item, std::function<void(bool isGone)> onComplete) {
    auto request = QYSync::SignerWith(_salt).MakeRequest(SyncRoutes::ReceiveItem, {QYSync::playerID(), item.itemID});
    if (!request || QYSync::playerID().empty())
        return onComplete(false);
    request->shouldDelayQuit = true;
    // The identifier is copied, as the item is only borrowed and the reply comes later.
    _requests.Send(*request,
                   [this, id = item.itemID, onComplete = std::move(onComplete)](const platform::HttpReply& reply) {
                       regenSalt();
                       const ReplyReader answer(reply.value_or(""));
                       const bool isTaken = !answer.Text("success").empty() && answer.Text("id") == id;
                       const bool isUnknown = answer.Text("error") == "UnknownItem";
                       // An unsound answer settles nothing, whatever its fields say, and the item
                       // counts as still waiting.
                       onComplete((isTaken || isUnknown) && answer.isSound());
                   });
}

void QYSyncItems::regenSalt() {
    _salt = SyncSigner::DrawSalt();
}
