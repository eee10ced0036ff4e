// How the interface shows what the rules post.

#include "game/catalogue/AnimalData.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/Bulletin.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/audio/FXPlayer.h"
#include "game/park/VivarSection.h"
#include "game/park/crowd/Tipper.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/desktop/Analytics.h"

void Core::ListenToBulletin() {
    // TODO(toasts): SignalBuildStarted, SignalBuildCompleted: queue a BuildToast
    // TODO(toasts): SignalGroovaStarted, SignalGroovaEnded: queue a GroovaToast
    // TODO(cards): SignalGroovaStarted, SignalPenWoken: cardManager->DoValidCheck()
    // TODO(cards): SignalPenFellAsleep: AddCard(AnimalAsleepCard, true); SignalPenFoundAsleep: the same with false
    // TODO(cards): SignalManyAsleep: AddCard(GroovaWakeCard, true); SignalTierChanged: AddCard(TierCard, true)
    // TODO(cards): SignalGardenAdded: AddCard(GardenTrophyCard, false); SignalReviewRose: AddCard(NewspaperCard, true)
    // TODO(park): SignalEarnedWhileAway: CloseThenShowPopup(WhileYouWereAwayPopup) if no popup is open, else
    // UpdateCoinsEarned if that one is
    // TODO(leaderboards): SignalAnimalArrived: SubmitTotalAnimals; SignalTierReached: UnlockAchievement
    // TODO(quests): SignalQuestCompleted: refresh the holding pen's lot; SignalQuestsChanged: if the quest list is
    // open, Refresh() it and FXPlayer::RefreshQuests()

    bulletin->SignalAnimalCountChanged.Connect([] { tipper->RecalculateTipWeights(); });
    bulletin->SignalPenWoken.Connect(&FXPlayer::WakeUpAnimals);
    bulletin->SignalQuestCompleted.Connect(&FXPlayer::QuestComplete);
    bulletin->SignalTimeTravelAccident.Connect([] {
        auto* alert = Make<AlertPopup>("Oh no!", "A bunch of your animals\ndisappeared in a\ntime travel accident!",
                                       140.0f, CanCancel::No);
        popupManager->ShowPopup(alert, true);
        if (VivarSection* park = VivarSection::instance)
            park->Refresh();
    });

    bulletin->SignalTrophyEarned.Connect([](const AnimalData* animal, const TrophyType* trophy) {
        if (Config::ANALYTICS_ENABLED)
            platform::Analytics::Send("Trophy", {{"Name", fmt::format("{}_{}", trophy->title, animal->titleShort)}});
    });
}
