/*
 * Shows the offer and carries out the player's answer. Both buttons pass through Finish, which
 * closes the popup and ends the incident; selling then adds the coins, records the statistic and
 * takes the animals out of the pen's record. The park view is refreshed last, from that changed
 * record.
 */
#include "game/events/incidents/SellAnimalPopup.h"

#include "framework/qv/QVRandom.h"
#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/KJUtils.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"
#include "game/events/incidents/SellAnimalIncident.h"
#include "game/park/VivarSection.h"

#include <fmt/core.h>

namespace {

constexpr std::array BUYERS{"Metro Vivar", "City Vivar", "Freedom Vivar", "Fancy Vivar", "Animal Land", "Animal World"};

// The buyer is drawn on each call and not stored, so the name belongs to this text alone.
std::string DescribeOffer(const SellAnimalIncident& offer) {
    const std::string& animals = offer.penData->animalData->titlePlural;
    return fmt::format("Good news! {} would\nlike to buy {} of your\n{} for {} coins.\n\n(you have {} {})",
                       QVRandom::GetRandomItem(BUYERS), ToUpper(KJUtils::GetNameForInt(offer.sellCount)),
                       ToUpper(animals), KJUtils::Commafy(offer.coins), offer.penData->count, ToLower(animals));
}

} // namespace

SellAnimalPopup::SellAnimalPopup(SellAnimalIncident* incident)
    : IncidentPopup(Sheet::Green, Config::POPUP_WIDTH + 14, 140), _incident(incident) {
    AddStory("Animal purchase offer", DescribeOffer(*incident));

    const AnimalData* animal = incident->penData->animalData;
    // The buttons are 100 and 40 wide instead of the usual 70 each. Moving both centres 15 to the
    // left keeps the outer edges where two usual answers would have them: -15 + 50 and -15 - 20
    // give 35 on either side.
    SimpleButton* sell = AddAnswer("Sell " + (incident->sellCount > 1 ? animal->titlePlural : animal->title), {100, 30},
                                   SimpleButtonColor::Green, answerOffset() - 15);
    AddPayout(sell, incident->coins);
    sell->SignalTap.Connect(this, &SellAnimalPopup::HandleSell);

    AddAnswer("Nope", {40, 30}, SimpleButtonColor::Red, -answerOffset() - 15)
        ->SignalTap.Connect(this, &SellAnimalPopup::Finish);
}

void SellAnimalPopup::HandleSell() {
    // The offer's fields are read after this call, so End must leave them as they are.
    Finish();
    Core::accountant->ModifyCoins(_incident->coins, "SellAnimal");
    Core::statsData->ModifyStat("SellAnimal", _incident->sellCount);
    Core::vivarData->RemoveAnimalFromPen(_incident->penData, _incident->sellCount);
    // The sale holds without a park on screen. If there is one, it must refresh after the removal
    // to show the lower count.
    if (VivarSection* park = VivarSection::instance)
        park->Refresh();
    FXPlayer::SellAnimal_Complete();
}

void SellAnimalPopup::Finish() {
    Dismiss();
    _incident->End();
}
