#include "game/services/gifts/KJGiftClient.h"

#include "game/app/Core.h"
#include "game/core/save/DataManager.h"
#include "game/services/gifts/Gift.h"
#include "game/services/sync/QYSync.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view PUBLISHER_ID = "1";

} // namespace

KJGiftClient::KJGiftClient(WebRequests& requests) : _inbox(requests) {
    _inbox.SignalSyncItemsRecieved.Connect(this, &KJGiftClient::HandleSyncItems);
    CheckForGiftIfNeeded();
}

void KJGiftClient::HandleSyncItems(const std::vector<QYSyncItem>& items) {
    for (const QYSyncItem& item : items) {
        if (_granted.contains(item.itemID))
            continue;
        const auto gift = item.itemFrom == PUBLISHER_ID ? Gift::Parse(item.itemStr) : std::nullopt;
        const auto granted = gift ? gift->Grant() : std::nullopt;
        if (!granted)
            continue;
        Core::popupManager->Show<AlertPopup>("Gift Received!", fmt::format("Orvane has sent you\n{}.", *granted),
                                             110.0f, CanCancel::No);
        _granted.insert(item.itemID);
        // A park replaced before its save landed takes the gift with it, and the service must deliver it again.
        Core::globalDataManager->onceSaved.AfterNextWrite(
            [client = Weak(this), item, player = QYSync::playerID()] {
                if (client)
                    client->Acknowledge(item, player);
            },
            [client = Weak(this), id = item.itemID] {
                if (client)
                    client->_granted.erase(id);
            });
    }
    // Or a later save, if this one is held back or fails.
    Core::SaveAllData();
}

void KJGiftClient::Acknowledge(const QYSyncItem& item, const std::string& player) {
    // The park stays another player's, whose inbox keeps the item.
    if (player != QYSync::playerID()) {
        _granted.erase(item.itemID);
        return;
    }
    _inbox.recieveSyncItem(item, [client = Weak(this), id = item.itemID](bool hasAnswered) {
        if (client && !hasAnswered)
            client->_granted.erase(id);
    });
}
