// The inbox's reply, and a gift's text, which is granted if it reads.
#include "game/services/gifts/Gift.h"
#include "game/services/gifts/QYSyncItem.h"
#include "game/services/sync/SyncRequests.h"
#include "tests/fuzz/FuzzState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzState::Get();
    const auto [reply, giftText] = TwoTexts(AsText(data, size));
    const SyncSigner signer{{}, "salt", "client"};
    for (const QYSyncItem& item : QYSyncItem::getGifts(reply, signer))
        (void)Gift::Parse(item.itemStr);
    if (const auto gift = Gift::Parse(giftText))
        (void)gift->Grant();
    return 0;
}
