#include "game/services/gifts/KJGiftClient.h"

#include "game/app/Core.h"
#include "game/services/gifts/Gift.h"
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
        const auto gift = item.itemFrom == PUBLISHER_ID ? Gift::Parse(item.itemStr) : std::nullopt;
        const auto granted = gift ? gift->Grant() : std::nullopt;
        if (!granted)
            continue;
        Core::popupManager->Show<AlertPopup>("Gift Received!", fmt::format("Orvane has sent you\n{}.", *granted),
                                             110.0f, CanCancel::No);
        _inbox.recieveSyncItem(item);
    }
    // The acknowledgements leave in the next frame, after this.
    Core::SaveAllData();
}
