#include "game/services/web/OnlineServices.h"

#include "game/app/Core.h"
#include "game/core/save/DataManager.h"
#include "game/services/feeds/KJNews.h"
#include "game/services/feeds/KJStore.h"
#include "game/services/gifts/KJGiftClient.h"
#include "game/services/sync/CloudManager.h"
#include "game/services/sync/QYSync.h"
#include "game/services/sync/URLScheme.h"
#include "game/services/web/KJErrorReporter.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/Log.h"
#include "platform/storage/Settings.h"

namespace {

/// Empty for a service that is off. The log does not repeat an address, which may hold a password.
std::string UsableAddress(std::string_view setting, const std::string& url) {
    const auto address = platform::ServiceAddress(url);
    if (!address && !url.empty())
        platform::Log("online.{} must be an https address, or http on the loopback address; that service stays off",
                      setting);
    return address.value_or("");
}

SyncService UsableSyncService(const platform::SettingValues::Online& settings) {
    SyncService service{UsableAddress("sync_url", settings.syncUrl), settings.secret};
    if (service.host.empty() || !service.secret.empty())
        return service;
    platform::Log("online.sync_url needs online.secret; that service stays off");
    return {};
}

} // namespace

OnlineServices::OnlineServices() {
    const platform::SettingValues::Online& settings = platform::Settings::Get().online;
    _parts.Add(QYSync::instance, _requests, UsableSyncService(settings))
        ->SignalNewSave.Connect(&CloudManager::HandleSyncSaveLoaded);
    URLScheme::checkUrl(_storeSaved);
    _isSyncStarted = StartSync();
    _parts.Add(Core::giftClient, _requests);

    const std::string reportHost = UsableAddress("report_url", settings.reportUrl);
    if (Core::globalDataManager->wasDataCorrupt && Core::globalDataManager->mainFileExists)
        KJErrorReporter::SendCorruptSaveData(reportHost, *Core::globalDataManager);

    const std::string contentHost = UsableAddress("content_url", settings.contentUrl);
    _parts.Add(Core::news, _requests, contentHost)->CheckForNews();
    _parts.Add(Core::storeFeed, _requests, contentHost)->CheckForStore();
}

bool OnlineServices::StartSync() {
    if (!QYSync::SettleIdentity())
        return false;
    QYSync::getPlayerIDIfNeeded();
    QYSync::getSaveIfNeeded();
    return true;
}

void OnlineServices::Update() {
    // While a rewind fades in nothing is saved, and the reset that follows would wipe whatever a reply brought.
    if (Core::popupManager->GetIsRewindBlockerActive())
        return;
    // The gift client polled before, and sent nothing without the salt.
    if (!_isSyncStarted && (_isSyncStarted = StartSync()))
        Core::giftClient->CheckForGiftIfNeeded();
    // Before the replies: what one of them hands off the game thread, or to the disk, is taken in a later frame.
    Core::globalDataManager->onceSaved.Update();
    _storeSaved.Update();
    QYSync::instance->Update();
    _requests.Update();
}

void OnlineServices::HandlePause() {
    QYSync::pushToServer();
    URLScheme::KeepWaitingLink(_storeSaved);
    // The game may never run again: what the pause's save carries leaves now, and a quit lets it finish.
    Core::globalDataManager->onceSaved.Settle();
}

void OnlineServices::HandleQuit() {
    // What the last save carries, which may be the first to land since a gift or an adopted park, leaves before the
    // game ends; the host gives it the moment it gives an upload.
    Core::globalDataManager->onceSaved.Settle();
}

void OnlineServices::HandleResume() {
    QYSync::instance->HandleResume();
    URLScheme::checkUrl(_storeSaved);
    QYSync::getSaveIfNeeded();
    Core::giftClient->CheckForGiftIfNeeded();
    Core::storeFeed->CheckForStoreIfNeeded();
}
