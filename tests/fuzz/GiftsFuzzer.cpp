// The inbox's reply, and a gift's text, which is granted if it reads. A gift of time rewinds rebuilds the screens,
// which a state without a screen lacks, so it is only read.
#include "game/services/gifts/Gift.h"
#include "game/services/gifts/QYSyncItem.h"
#include "game/services/sync/SyncRequests.h"
#include "platform/phone/GamesService.h"
#include "tests/fuzz/FuzzState.h"

namespace {

/// Where a grant reports the animals freed.
struct SignedOutGames final : platform::GamesService {
    bool isAuthenticated() const override { return false; }
    void Authenticate(std::function<void(bool)>) override {}
    void ReportScore(std::string_view, int) override {}
    void ReportProgress(std::string_view, int) override {}
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SignedOutGames games;
    FuzzState::Get();
    const auto [reply, giftText] = TwoTexts(AsText(data, size));
    const SyncSigner signer{{}, "salt", "client"};
    for (const QYSyncItem& item : QYSyncItem::getGifts(reply, signer).items)
        (void)Gift::Parse(item.itemStr);
    if (const auto gift = Gift::Parse(giftText); gift && gift->kind != Gift::Kind::Time)
        (void)gift->Grant();
    return 0;
}
