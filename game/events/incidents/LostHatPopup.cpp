/*
 * Offers the two ways to settle a found hat: coins for returning it, or glim to keep it in the
 * pen. Each button leads to its own handler, which books the payment and a statistic, updates the
 * wearer if it still exists, and closes the popup. The amounts come from the incident, not from
 * the wearer.
 */
#include "game/events/incidents/LostHatPopup.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StatsData.h"
#include "game/events/incidents/LostHatIncident.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/entities/AnimalEntity.h"

LostHatPopup::LostHatPopup(LostHatIncident* incident, AnimalEntity* wearer)
    : IncidentPopup(Sheet::Pink, Config::POPUP_WIDTH + 14, 124), _incident(incident), _wearer(wearer) {
    needsCoinsLabel = needsGlimLabel = true;
    AddStory(ToUpperFirstLetter(incident->hatData->title) + " found!",
             "Great job! Now you can either\nreturn this hat for a reward\nor buy it for your " +
                 wearer->animalData->title + "!");

    SimpleButton* giveBack = AddAnswer("Return Hat", ANSWER_SIZE, SimpleButtonColor::Orange, -answerOffset());
    AddPayout(giveBack, incident->rewardCoins);
    giveBack->SignalTap.Connect(this, &LostHatPopup::HandleReturn);

    SimpleButton* buy = AddAnswer("Buy Hat", ANSWER_SIZE, SimpleButtonColor::Cyan, answerOffset());
    AddAmount(buy, std::to_string(LostHatIncident::BUY_GLIM) + KJFonts::GLIM_WITH_SPACE, KJColors::GLIM);
    buy->GuardByProtectedMode();
    buy->SignalTap.Connect(this, &LostHatPopup::HandleBuy);
}

void LostHatPopup::HandleReturn() {
    Core::accountant->ModifyCoins(_incident->rewardCoins, "LostHat");
    Core::statsData->ModifyStat("LostHat_Reward", 1);
    // The wearer may be gone by now, but the reward above is paid all the same.
    if (_wearer) {
        _wearer->UnmarkLostHat();
        _wearer->RemoveHat();
    }
    FXPlayer::LostHat_Reward();
    _incident->End();
    Dismiss();
}

void LostHatPopup::HandleBuy() {
    // This return comes before anything is charged or dismissed, so a player short of glim can
    // still choose to return the hat.
    if (Core::playerData->glim < LostHatIncident::BUY_GLIM) {
        KJUtils::ShowNeedsGlim();
        return;
    }
    Core::accountant->ModifyGlim(-LostHatIncident::BUY_GLIM, "LostHat");
    Core::statsData->ModifyStat("LostHat_Buy", 1);
    FXPlayer::LostHat_BuyHat();
    // Only the mark goes; the animal keeps the hat on, unlike in HandleReturn.
    if (_wearer)
        _wearer->UnmarkLostHat();
    // The purchase is recorded on the pen, so it counts even when the wearer no longer exists.
    _incident->targetPen->hatSet.ModifyHatCount(_incident->hatData, 1);
    _incident->End();
    Dismiss();
    Tutor::DoFirstHatTutorial(true);
}
