// The replies of the sync service. A pull's save is also signed here, as the service would sign it, and read as the
// pull's chore reads it; a park that the game would adopt is loaded, derived and saved again.
#include "framework/qv/QVDictionaryExtensions.h"
#include "game/app/Core.h"
#include "game/core/save/CloudSave.h"
#include "game/core/save/DataManager.h"
#include "game/services/sync/CloudManager.h"
#include "game/services/sync/SyncReplies.h"
#include "game/services/sync/SyncRequests.h"
#include "tests/fuzz/FuzzState.h"

namespace {

void ReadPulledPark(const SyncSigner& signer, std::string_view body) {
    const auto pulled = SyncReplies::ReadSignedPull(body, signer, "player", Core::globalDataManager->recordSlugs());
    if (!pulled || !pulled->park || !CloudManager::HoldsAPark(*pulled->park))
        return;
    FuzzState& fuzz = FuzzState::Get();
    Core::globalDataManager->Load(*pulled->park, false);
    fuzz.state->Refresh();
    if (!Core::globalDataManager->CanLoad(Core::globalDataManager->GetSaveDataString()))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzState::Get();
    const std::string_view body = AsText(data, size);
    (void)SyncReplies::ReadRegistration(body);
    (void)SyncReplies::ReadEmailSent(body);
    (void)SyncReplies::ReadVerification(body, "player");
    (void)SyncReplies::ReadCurrentVersion(body);
    const SyncSigner signer{{"https://sync.example", "secret"}, "player-salt", "client-salt"};
    ReadPulledPark(signer, body);
    if (const auto pulled = SyncReplies::ReadPull(body)) {
        (void)SyncReplies::ReadPulledSave(pulled->data);
        const std::string hash =
            signer.genHash("player" + signer.clientSalt + std::to_string(pulled->version) + pulled->data);
        ReadPulledPark(
            signer, ToJsonText({{"success", "Found"}, {"id", pulled->version}, {"data", pulled->data}, {"h", hash}}));
    }
    return 0;
}
