/*
 * Builds the game's managers, drives them each frame and passes pause, resume and quit on to them.
 * The constructor registers the parts in `_parts` by handing it the static pointers, through which
 * the rest of the program then reaches them; the destructor clears them together. Per-frame work
 * is split between the pre-update callback, which runs the economy, and the update callback, which
 * runs saves, music, party, quests and the back key. Explicit saves go through `SaveAllData`, and
 * a rewind or a reload changes the records first and then calls `Refresh`.
 */
#include "game/app/Core.h"

#include "framework/core/Vexlo.h"
#include "framework/scene/FStage.h"
#include "game/core/GameState.h"
#include "game/core/KJNotifier.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/records/PlayerData.h"
#include "game/core/save/DataManager.h"
#include "game/events/cards/InfoManager.h"
#include "game/events/incidents/IncidentManager.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/crowd/Tipper.h"
#include "game/park/party/PartyManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/sharing/Photographer.h"
#include "game/services/standins/StandIns.h"
#include "game/services/store/Purchaser.h"
#include "game/services/store/StoreManager.h"
#include "game/services/sync/CloudManager.h"
#include "game/services/web/OnlineServices.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sections/SectionManager.h"
#include "platform/FrameClock.h"
#include "platform/Input.h"

namespace {

/// The economy waits out the first second, then runs six times a second.
constexpr int FRAMES_BEFORE_ECONOMY = 60;
// Both intervals count frames, so the pace follows the frame rate: 60 frames a second give six
// passes, 30 give three.
constexpr int FRAMES_PER_ECONOMY_PASS = 10;
constexpr int FRAMES_PER_COLLECTION = 60;

} // namespace

// The order is behaviour: each step reads what the earlier ones made.
Core::Core() {
    KJNotifier::Init();
    // Set before any part is built, so that code running during construction can already reach
    // Core.
    instance = this;
    _parts.Add(StandIns::instance);
    _parts.Add(adManager);
    CreateStages();
    CreateAudio();
    // The sync identity is in the local save, so the cloud manager comes right after the loads.
    _parts.Add(state, [this] { _parts.Add(cloudManager); });
    CreateManagers();
    CreateLayers();
    // Has to follow `CreateLayers`, because some handlers are bound to the card manager itself,
    // and has to precede the next two calls, so that whatever they post is heard.
    ListenToBulletin();
    state->EvaluateProgress();
    accountant->Update(true);
    CreateSections();
    ListenForPreUpdate({this, &Core::HandlePreUpdate});
    ListenForUpdate({this, &Core::HandleUpdate});
    StartServices();
}

Core::~Core() {
    // The parts go while `instance` is still set, so their teardown can still use it.
    _parts.Clear();
    instance = nullptr;
}

void Core::CreateStages() {
    // Only the first two stages are made here. `Vexlo::stage` exists already, since Core itself
    // was added to it.
    Vexlo::AddStage(_parts.Add(backgroundStage, "Background Stage"));
    Vexlo::AddStage(_parts.Add(sectionStage, "Section Stage"));
    Vexlo::AddStage(Vexlo::stage);
}

void Core::CreateAudio() {
    _parts.Add(audioManager);
    FXPlayer::Preload();
}

void Core::CreateManagers() {
    _parts.Add(tipper);
    _parts.Add(tutor);
    _parts.Add(incidentManager);
    _parts.Add(infoManager);
    // `Refresh` calls `Init` again on the same manager, so it has to bear being repeated.
    _parts.Add(partyManager)->Init();
}

void Core::StartServices() {
    _parts.Add(OnlineServices::instance);
    _parts.Add(purchaser);
    _parts.Add(photographer);
}

void Core::HandlePreUpdate() {
    OnlineServices::instance->Update();
    const int frame = platform::FrameClock::Get().frameCount();
    // The comparison is strict, so frame 60 is left out: the first regular pass falls on frame 70,
    // then 80, 90 and so on.
    if (frame > FRAMES_BEFORE_ECONOMY && frame % FRAMES_PER_ECONOMY_PASS == 0)
        accountant->Update(false);
}

void Core::HandleUpdate() {
    // The hold stops only these periodic updates. `SaveAllData` does not look at the flag and
    // still writes.
    if (!GameState::isAutosaveHeld) {
        globalDataManager->Update();
        localDataManager->Update();
    }
    UpdateMusic();
    partyManager->Update(playerData->partyLighting, platform::FrameClock::Get().deltaTime());
    questManager->Update();
    if (platform::Input::Get().wasBackPressed)
        DoBackAction();
    if (platform::FrameClock::Get().frameCount() % FRAMES_PER_COLLECTION == 0)
        Vexlo::instance->ForceGarbageCollectionNextUpdate();
}

void Core::SaveAllData() {
    // The pointer is null until `CreateLayers` has run, and the test is then skipped. While the
    // blocker is up the whole save is dropped, so a caller in the rewind must save before it
    // appears or after it is removed.
    if (popupManager && popupManager->GetIsRewindBlockerActive())
        return;
    state->Save();
    if (instance && instance->_shouldSetNotifications)
        accountant->ScheduleLocalNotifications();
}

void Core::HandleApplicationPause() {
    // The game may never run again, and a quit comes this way too.
    popupEffectManager->CreditFlyingCoins();
    SaveAllData();
    accountant->MarkNextUpdateAsReturning();
    audioManager->HandleApplicationPause();
    OnlineServices::instance->HandlePause();
}

void Core::HandleApplicationResume() {
    KJNotifier::CancelAllLocalNotifications();
    audioManager->HandleApplicationResume();
    OnlineServices::instance->HandleResume();
    playerData->IncreaseXP(1);
}

void Core::HandleApplicationQuit() {
    // Cleared before the save, which would otherwise schedule again the reminders that are
    // cancelled here.
    _shouldSetNotifications = false;
    KJNotifier::CancelAllLocalNotifications();
    SaveAllData();
    OnlineServices::instance->HandleQuit();
}

void Core::RecalculateTimelessAnimalAvailability() {
    GameState::RecalculateTimelessAnimalAvailability();
}

void Core::DoActualTimeRewind() {
    // The save comes last so that the file holds the rewound and refreshed state. The rewind
    // blocker must be gone by now, or the save would do nothing.
    state->RewindTime();
    Refresh();
    SaveAllData();
}

// Expects the records to be in their new state already. The layers are emptied first, so that no
// card, toast or park popup goes on showing the old ones.
void Core::Refresh() {
    RefreshLayers();
    state->Refresh();
    incidentManager->Clear();
    partyManager->Init();
    tipper->RecalculateTipWeights();
}

void Core::ReloadAndRefresh() {
    state->Reload();
    // Runs between the reload and the refresh, so that the refresh sees purchase data that matches
    // the loaded save.
    StoreManager::UpdateIAPDataFromSaveData();
    Refresh();
}
