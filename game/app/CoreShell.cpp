// What Core does with the layers of the interface: building them, the back key and the rewind's fade to white.

#include "framework/scene/FStage.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/VivarData.h"
#include "game/events/cards/CardManager.h"
#include "game/services/promotion/CrossPromoManager.h"
#include "game/services/standins/StandIns.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/panels/NavBar.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sections/SectionManager.h"
#include "game/ui/toasts/ToastManager.h"
#include "game/ui/toasts/VivarHeader.h"
#include "platform/host/Lifecycle.h"

void Core::CreateLayers() {
    _parts.Add(sectionEffectManager, true);
    _parts.Add(topEffectManager, false);
    _parts.Add(popupEffectManager, true);
    // These two are on stage only while the park shows them.
    _parts.Add(toastManager)->SetY(-Config::SAFE_Y_TOP);
    // The cards sit inside the header of the toasts, so the toast manager has to be made first,
    // and the card manager is missing from the list of children below.
    toastManager->header->cardContainer->AddChild(_parts.Add(cardManager));
    _parts.Add(panelManager);
    // The origin is the middle of the screen, so minus half the height is its bottom edge.
    _parts.Add(navBar)->SetY(-Config::HALF_HEIGHT);
    _parts.Add(popupManager, true);
    _parts.Add(topPopupManager, false);
    _parts.Add(StandIns::layer, false);
    _parts.Add(crossPromoManager);

    // This list sets the drawing order, back to front, independently of the order of creation
    // above. `popupEffectManager` is made third but added last, so its effects fly over the
    // popups.
    for (FNode* layer :
         std::initializer_list<FNode*>{sectionEffectManager, panelManager, navBar, topEffectManager, popupManager,
                                       topPopupManager, StandIns::layer, popupEffectManager})
        AddChild(layer);
}

void Core::CreateSections() {
    // The sections hang on a stage of their own instead of under Core, so they take no place among
    // the layers.
    sectionStage->AddChild(_parts.Add(sectionManager));
}

void Core::DoBackAction() {
    // The pointer is weak and empties when the popup is destroyed; one that is closed but still
    // alive counts as gone too.
    const bool isAskingToQuit = _quitPopup && !_quitPopup->isClosed();
    // Asks from front to back and stops at the first that uses the press, so one press does one
    // thing. An active rewind blocker and an open quit question swallow it without acting, so the
    // question is neither closed nor asked twice.
    if (StandIns::layer->HandleBack() || popupManager->GetIsRewindBlockerActive() || topPopupManager->HandleBack() ||
        isAskingToQuit || popupManager->HandleBack())
        return;
    if (panelManager->IsShowing())
        panelManager->CloseOpenPanels();
    else if (!sectionManager->AskToLeaveMiniGame())
        AskToQuit();
}

void Core::HideHud() {
    cardManager->SetIsVisible(false);
    toastManager->SetIsVisible(false);
}

void Core::ShowHud() {
    cardManager->SetIsVisible(true);
    toastManager->SetIsVisible(true);
}

void Core::AskToQuit() {
    _quitPopup = popupManager->Show<AlertPopup>("Quit game?", "Are you sure you want\nto quit the game?", 120.0f,
                                                CanCancel::Yes);
    _quitPopup->OnOk([] { platform::Lifecycle::Get().RequestQuit(); });
}

void Core::PrepTimeRewind() {
    constexpr std::int64_t FAREWELL_PARTY_TICKS = 100'000'000;
    if (!vivarData->GetIsTimeMachineReadyForRewind())
        return;
    sectionManager->CollectAllTipsInCurrentSection();
    popupEffectManager->CreditFlyingCoins();
    // Tips and flying coins are credited above so that this save includes them. It has to come
    // before the blocker goes up, because `SaveAllData` returns early while that is active.
    SaveAllData();
    // The callback takes the blocker away before it rewinds, for the same reason: the save at the
    // end of the rewind would otherwise be skipped.
    popupManager->BlockAllInputDuringRewind([] {
        popupManager->RemoveRewindScreenBlocker();
        DoActualTimeRewind();
    });
    accountant->StartGroova(FAREWELL_PARTY_TICKS);
    playerData->IncreaseXP(25);
    FXPlayer::TimeRewind();
}

void Core::RefreshLayers() {
    toastManager->ClearAllToasts();
    cardManager->ClearAllCards();
    // Only popups marked as belonging to the park are dismissed, such as the question about
    // leaving a rescue. Others, such as the quit question, stay open.
    for (PopupManager* layer : {popupManager, topPopupManager})
        layer->DismissWhere(&Popup::belongsToPark);
    // At once, not after the fade: a drop in between would take an item from a pen that is gone.
    panelManager->CloseOpenPanels();
    sectionManager->ForceShowSection(SectionType::Vivar);
}
