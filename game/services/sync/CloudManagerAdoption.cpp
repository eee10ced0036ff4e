// What becomes of a save that was pulled from the service.

#include "game/app/Core.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/VivarData.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/SaveReading.h"
#include "game/core/scenery/SceneryData.h"
#include "game/services/sync/CloudManager.h"
#include "game/services/sync/QYSync.h"
#include "game/services/sync/SyncReplies.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sections/SectionManager.h"
#include "platform/host/WallClock.h"

namespace {

void Adopt(SaveReading park, int version) {
    // Coins that lie about or fly belong to the park that goes.
    Core::sectionManager->CollectAllTipsInCurrentSection();
    Core::popupEffectManager->CreditFlyingCoins();

    Core::globalDataManager->Load(std::move(park), false);
    // Before the park's save, so that it counts, and the frame that adopts the park does not wait for it.
    QYSync::instance->SetSaveVersionOnceAdopted(version);
    // The other device's clock may be ahead, and that must not be punished as setting this one back.
    Core::playerData->ticks = std::min(Core::playerData->ticks, platform::WallClock::Get().utcTicks());
    Core::sceneryData->PutSceneryInPens();
    Core::Refresh();
    Core::SaveAllData();
}

void ShowUpdateRequired() {
    Core::popupManager->Show<AlertPopup>("Update Required",
                                         "Your cloud save is from\na newer version of the game.\n"
                                         "Check for an available\nupdate on this device to\nenable cloud sync!",
                                         140.0f, CanCancel::No);
}

} // namespace

bool CloudManager::HoldsAPark(const SaveReading& park) {
    // The loader gives a record that is missing its defaults, which here would empty the park.
    return park.file.contains(Core::playerData->slug) && park.file.contains(Core::vivarData->slug) &&
           Core::globalDataManager->CanLoad(park);
}

void CloudManager::HandleSyncSaveLoaded(PulledSave& pulled) {
    if (pulled.isEmpty)
        return QYSync::SetSaveVersion(std::max(QYSync::saveVersion(), pulled.version));
    if (!pulled.record)
        return;
    if (pulled.record->dataVersion > Core::dataVersion)
        return ShowUpdateRequired();

    // The version comes last: once it is stored, this save is never pulled again. So an adopted park is on the disk
    // first, and the frame that adopts it does not wait for that. The park kept is on the disk first too: it may be
    // one adopted before, whose write failed.
    if (pulled.record->xp <= Core::playerData->xp)
        return QYSync::SetSaveVersionOnceOnDisk(pulled.version);
    if (!HoldsAPark(*pulled.park))
        return;
    Adopt(std::move(*pulled.park), pulled.version);
}
