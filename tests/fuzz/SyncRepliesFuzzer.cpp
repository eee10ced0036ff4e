// The replies of the sync service.
#include "game/core/save/CloudSave.h"
#include "game/services/sync/SyncReplies.h"
#include "tests/fuzz/FuzzState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = AsText(data, size);
    (void)SyncReplies::ReadRegistration(body);
    (void)SyncReplies::ReadEmailSent(body);
    (void)SyncReplies::ReadVerification(body, "player");
    (void)SyncReplies::ReadCurrentVersion(body);
    if (const auto pulled = SyncReplies::ReadPull(body))
        (void)SyncReplies::ReadPulledSave(pulled->data);
    return 0;
}
