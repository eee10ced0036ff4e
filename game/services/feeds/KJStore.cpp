/*
 * Downloads the store file for the current data version, writes its numbers into the shared store
 * data and then has StoreManager update its purchase data from there. A file that cannot be read
 * changes nothing. CheckForStore downloads whenever downloads are allowed, while
 * CheckForStoreIfNeeded first looks at the stored time of the last check.
 */
#include "game/services/feeds/KJStore.h"

#include "game/app/Core.h"
#include "game/services/feeds/StoreFile.h"
#include "game/services/store/StoreManager.h"
#include "game/services/sync/QYUtils.h"
#include "game/services/web/ReplyBytes.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view LAST_CHECK_KEY = "KJLastStoreCheck";
constexpr float CHECK_INTERVAL = 600;

/// Seconds since 1970. In single precision they move in steps of 128.
float Now() {
    return static_cast<float>(QYUtils::Now());
}

void HandleStoreFile(std::string_view text) {
    const auto file = StoreFile::Read(text);
    if (!file)
        return;
    file->ApplyTo(*Core::storeData);
    StoreManager::UpdateIAPDataFromSaveData();
}

} // namespace

void KJStore::CheckForStore() {
    if (!CanDownload())
        return;
    // Stored when the request starts, not when it succeeds, so a failed download also has to wait
    // out the interval.
    platform::KeyValueStore::Get().SetFloat(LAST_CHECK_KEY, Now());
    Download(fmt::format("/store/android/kj_store_{}.json", Core::dataVersion), ReplyBytes::STORE, HandleStoreFile);
}

void KJStore::CheckForStoreIfNeeded() {
    const float lastCheck = platform::KeyValueStore::Get().GetFloat(LAST_CHECK_KEY);
    // Zero counts as never checked. As the times move in steps of 128, a difference of 512 still
    // waits and 640 is the first to pass.
    if (lastCheck == 0 || Now() - lastCheck >= CHECK_INTERVAL)
        CheckForStore();
}
