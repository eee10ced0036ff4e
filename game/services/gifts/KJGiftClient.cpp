#include "game/services/gifts/KJGiftClient.h"

#include "game/app/Core.h"
#include "game/core/records/PlayerData.h"
#include "game/core/save/DataManager.h"
#include "game/services/gifts/Gift.h"
#include "game/services/sync/QYSync.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view PUBLISHER_ID = "1";

} // namespace

class KJGiftClient::Sending {
public:
    Sending(KJGiftClient& client, std::string id) : _client(&client), _id(std::move(id)) {
        client._sending.insert(_id);
    }
    Sending(const Sending&) = delete;
    Sending& operator=(const Sending&) = delete;
    ~Sending() {
        if (_client)
            _client->_sending.erase(_id);
    }

    /// The service delivers the item no more, and whatever park is loaded now need not remember it.
    void HandleReceived() const {
        if (_client)
            Core::playerData->receivedGifts.Remove(_id);
    }

private:
    Weak<KJGiftClient> _client;
    const std::string _id;
};

KJGiftClient::KJGiftClient(WebRequests& requests) : _inbox(requests) {
    _inbox.SignalSyncItemsRecieved.Connect(this, &KJGiftClient::HandleSyncItems);
    CheckForGiftIfNeeded();
}

void KJGiftClient::HandleSyncItems(const QYSyncInbox& inbox) {
    ReceivedGifts& received = Core::playerData->receivedGifts;
    OnceSaved& onceSaved = Core::globalDataManager->onceSaved;
    // The service delivers these no more: their acknowledgement reached it, and its answer was lost.
    received.RemoveIf([&](const std::string& id) { return !inbox.listedIDs.contains(id) && !_sending.contains(id); });
    for (const QYSyncItem& item : inbox.items) {
        if (_sending.contains(item.itemID))
            continue;
        const auto acknowledge = [client = Weak(this), item, player = QYSync::playerID(),
                                  sending = std::make_shared<Sending>(*this, item.itemID)] {
            if (client)
                client->Acknowledge(item, player, sending);
        };
        // Granted before, and the answer was lost or the game ended before it came: the park has held the id since it
        // was loaded, or since a save that holds it landed.
        if (received.Holds(item.itemID)) {
            onceSaved.AfterLoadedRecords(acknowledge);
            continue;
        }
        const auto gift = item.itemFrom == PUBLISHER_ID ? Gift::Parse(item.itemStr) : std::nullopt;
        const auto granted = gift ? gift->Grant() : std::nullopt;
        if (!granted)
            continue;
        Core::popupManager->Show<AlertPopup>("Gift Received!", fmt::format("Orvane has sent you\n{}.", *granted),
                                             110.0f, CanCancel::No);
        received.Add(item.itemID);
        // A park replaced before its save landed takes the gift and its id with it, and the service must deliver it
        // again.
        onceSaved.AfterNextWrite(acknowledge);
    }
    // Or a later save, if this one is held back or fails.
    Core::SaveAllData();
}

void KJGiftClient::Acknowledge(const QYSyncItem& item, const std::string& player, std::shared_ptr<Sending> sending) {
    // The park stays another player's, whose inbox keeps the item.
    if (player != QYSync::playerID())
        return;
    _inbox.recieveSyncItem(item, [sending = std::move(sending)](bool isGone) {
        if (isGone)
            sending->HandleReceived();
    });
}
