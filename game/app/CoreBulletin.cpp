// How the interface shows what the rules post.

#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/Bulletin.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/TierManager.h"
#include "game/events/cards/CardManager.h"
#include "game/events/cards/ParkCards.h"
#include "game/events/newspaper/NewspaperCard.h"
#include "game/events/quests/QuestListPanel.h"
#include "game/park/VivarSection.h"
#include "game/park/WhileYouWereAwayPopup.h"
#include "game/park/crowd/Tipper.h"
#include "game/park/lots/holdingpen/HoldingPenLot.h"
#include "game/services/scores/LeaderboardManager.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/toasts/Toast.h"
#include "game/ui/toasts/ToastManager.h"
#include "platform/desktop/Analytics.h"

namespace {

// Each pair of signals shares one toast class, whose first argument is true for the start and
// false for the end. The handlers look the manager up when a signal fires and capture nothing.
void ConnectToasts(Bulletin& bulletin) {
    bulletin.SignalBuildStarted.Connect(
        [](PenData* pen) { Core::toastManager->QueueToast(Make<BuildToast>(true, pen)); });
    bulletin.SignalBuildCompleted.Connect(
        [](PenData* pen) { Core::toastManager->QueueToast(Make<BuildToast>(false, pen)); });
    bulletin.SignalGroovaStarted.Connect([] { Core::toastManager->QueueToast(Make<GroovaToast>(true)); });
    bulletin.SignalGroovaEnded.Connect([] { Core::toastManager->QueueToast(Make<GroovaToast>(false)); });
}

void ConnectCards(Bulletin& bulletin) {
    bulletin.SignalPenFellAsleep.Connect(
        [](PenData* pen) { Core::cardManager->AddCard(Make<AnimalAsleepCard>(pen), true); });
    // Makes the same card as the signal above; only the second argument of `AddCard` differs.
    bulletin.SignalPenFoundAsleep.Connect(
        [](PenData* pen) { Core::cardManager->AddCard(Make<AnimalAsleepCard>(pen), false); });
    bulletin.SignalManyAsleep.Connect([] { Core::cardManager->AddCard(Make<GroovaWakeCard>(), true); });
    bulletin.SignalTierChanged.Connect([](const Tier* oldTier, const Tier* newTier) {
        Core::cardManager->AddCard(Make<TierCard>(oldTier, newTier), true);
    });
    bulletin.SignalGardenAdded.Connect(
        [](RegionData* region) { Core::cardManager->AddCard(Make<GardenTrophyCard>(region), false); });
    bulletin.SignalReviewRose.Connect([](RegionData* region, const ReviewScore* oldScore, const ReviewScore* newScore) {
        Core::cardManager->AddCard(Make<NewspaperCard>(region, oldScore, newScore), true);
    });
    // These two connections read `cardManager` now, not when the signal fires, so the manager must
    // exist before this function runs. The lambdas above read it at each call.
    bulletin.SignalGroovaStarted.Connect(Core::cardManager, &CardManager::DoValidCheck);
    bulletin.SignalPenWoken.Connect(Core::cardManager, &CardManager::DoValidCheck);
}

void ConnectQuests(Bulletin& bulletin) {
    bulletin.SignalQuestCompleted.Connect([] {
        FXPlayer::QuestComplete();
        const VivarSection* park = VivarSection::instance;
        // Covers both a park that does not exist at the moment and a lookup that finds no such
        // lot. The sound has played in either case.
        if (auto* lot = park ? park->GetLot<HoldingPenLot>(park->holdingPenIndex) : nullptr)
            lot->Refresh();
    });
    bulletin.SignalQuestsChanged.Connect([] {
        // The cast gives null both when no panel is open and when another one is, so the sound is
        // heard only by a player who is looking at the list.
        if (auto* list = dynamic_cast<QuestListPanel*>(Core::panelManager->currentPanel())) {
            list->Refresh();
            FXPlayer::RefreshQuests();
        }
    });
}

} // namespace

// Called once, from the constructor. A signal can have several listeners: the start of a Groova
// queues a toast and has the cards checked, and a woken pen has the cards checked and plays a
// sound. Nothing here disconnects, so a second call would make each toast and card appear twice.
void Core::ListenToBulletin() {
    ConnectToasts(*bulletin);
    ConnectCards(*bulletin);
    ConnectQuests(*bulletin);

    // The tip weights are derived from the animals and would stay at the old numbers without this.
    // `Refresh` makes the same call after a rewind or a reload.
    bulletin->SignalAnimalCountChanged.Connect([] { tipper->RecalculateTipWeights(); });
    bulletin->SignalAnimalArrived.Connect(&LeaderboardManager::SubmitTotalAnimals);
    // The achievement's id travels with the tier, so a new tier needs no change here.
    bulletin->SignalTierReached.Connect(
        [](const Tier* tier) { LeaderboardManager::UnlockAchievement(tier->achievementId); });
    bulletin->SignalPenWoken.Connect(&FXPlayer::WakeUpAnimals);
    bulletin->SignalEarnedWhileAway.Connect(&WhileYouWereAwayPopup::Report);
    bulletin->SignalTimeTravelAccident.Connect([] {
        auto* alert = Make<AlertPopup>("Oh no!", "A bunch of your animals\ndisappeared in a\ntime travel accident!",
                                       140.0f, CanCancel::No);
        popupManager->ShowPopup(alert, true);
        // The alert is shown in any case, but the park is redrawn only if its section exists.
        if (VivarSection* park = VivarSection::instance)
            park->Refresh();
    });

    // The event name joins both titles: a trophy titled "Gold" for an animal with the short title
    // "Panda" would be sent as "Gold_Panda". The switch is tested at each signal, and the text is
    // built only when it is on.
    bulletin->SignalTrophyEarned.Connect([](const AnimalData* animal, const TrophyType* trophy) {
        if (Config::ANALYTICS_ENABLED)
            platform::Analytics::Send("Trophy", {{"Name", fmt::format("{}_{}", trophy->title, animal->titleShort)}});
    });
}
