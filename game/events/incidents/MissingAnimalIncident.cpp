/*
 * Lets animals of one pen stray into others and tracks them until all are found. The constructor
 * picks the number, the home pen and the hiding pens; Start then adds a card for each entry of
 * endPens. That list is the shared state: GetMishap, the card texts and the cards' validity are
 * all worked out from it. HandleRescue shortens it by one entry at a time, and the reward follows
 * when it is empty.
 */
#include "game/events/incidents/MissingAnimalIncident.h"

#include "framework/qv/QVMath.h"
#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/KJUtils.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/VivarData.h"
#include "game/events/cards/CardManager.h"
#include "game/events/incidents/CelebrateFind.h"
#include "game/events/incidents/IncidentCard.h"
#include "game/events/tutorial/TutorialPopup.h"
#include "game/park/VivarSection.h"
#include "game/park/entities/AnimalEntity.h"
#include "game/park/lots/habitat/PenLot.h"

#include <fmt/core.h>

namespace {

constexpr int MOST_STRAYS = 20;
constexpr int TRIES_FOR_HOME = 20;
constexpr int TRIES_FOR_HIDING_PLACE = 10;
constexpr float HOMECOMING_PADDING = 20;
constexpr float REWARD_IN_TRIPS = 1.5f;
constexpr float REWARD_STEP = 500;

/// There is one for each stray, so their stack counts those that are still hiding.
class MissingAnimalCard final : public IncidentCard<MissingAnimalIncident> {
public:
    MissingAnimalCard(MissingAnimalIncident* incident, std::size_t index)
        : IncidentCard(incident, "UI/Cards/Card_MissingAnimal"), _index(index) {}

    // The index is part of the comparison because the cards of one incident would otherwise all be
    // equal.
    bool CheckEqual(const Card* other) const override {
        const auto* twin = dynamic_cast<const MissingAnimalCard*>(other);
        return twin && twin->incident == incident && twin->_index == _index;
    }
    // An index stands for a place in the count, not for a certain pen. With three strays the cards
    // are 0, 1 and 2; after any one rescue the size is 2, so card 2 lapses, whichever pen was
    // searched.
    bool IsValid() const override { return IncidentCard::IsValid() && _index < incident->endPens.size(); }
    bool DoAction() override {
        incident->ShowCardPopup();
        return false;
    }

private:
    std::size_t _index;
};

} // namespace

MissingAnimalIncident::MissingAnimalIncident() {
    const int numPens = static_cast<int>(Core::vivarData->penDatas.size());
    // The divisions drop fractions: 44 pens give the bounds 4 and 11, while 3 pens give 0 and 0,
    // which the clamp lifts to 1.
    totalMissing = std::clamp(QVRandom::Range(numPens / 11, numPens / 4), 1, MOST_STRAYS);
    // Needs totalMissing to be set already, as the test reads it. If 4 are to escape, the pen must
    // hold at least 6, so two or more stay behind.
    startPen =
        DrawPen(TRIES_FOR_HOME, [this](const PenData* pen) { return !IsInView(pen) && pen->count > totalMissing + 1; });
    // endPens is still empty here, which makes Start return false.
    if (!startPen)
        return;

    const auto canHide = [this](const PenData* pen) { return !IsInView(pen) && pen != startPen; };
    // The draws are independent, so one pen may be drawn twice and then hides two strays. A draw
    // that finds no pen adds nothing.
    for (int i = 0; i < totalMissing; i++) {
        if (PenData* hidingPen = DrawPen(TRIES_FOR_HIDING_PLACE, canHide))
            endPens.emplace_back(hidingPen);
    }
}

bool MissingAnimalIncident::Start() {
    for (std::size_t i = 0; i < endPens.size(); i++)
        Core::cardManager->AddCard(Make<MissingAnimalCard>(this, i), true);
    return !endPens.empty();
}

PenMishap MissingAnimalIncident::GetMishap(const PenData* pen) const {
    PenMishap mishap;
    if (pen == startPen)
        mishap.missingCount = static_cast<int>(endPens.size());
    // Gives the pen one stray for each of its entries: if endPens holds A, B and A, pen A shows
    // two and pen B one. The home pen never has an entry, because canHide rules it out.
    mishap.strays.assign(std::ranges::count(endPens, pen, &Ref<PenData>::get), startPen->animalData);
    return mishap;
}

void MissingAnimalIncident::ShowCardPopup() const {
    FXPlayer::MissingAnimal_OpenCard();
    const AnimalData* animal = startPen->animalData;
    const int hiding = static_cast<int>(endPens.size());
    if (hiding == totalMissing) {
        TutorialPopup::Say({fmt::format("Oh no! {} of your\n{} escaped!\n",
                                        ToUpperFirstLetter(KJUtils::GetNameForInt(hiding)), animal->titlePlural),
                            fmt::format("{} must be hiding with\nthe other animals.\n\nTry to find {}!",
                                        hiding == 1 ? "It" : "They", hiding == 1 ? "it" : "them")});
    } else if (hiding == 1) {
        TutorialPopup::Say({fmt::format("Try to find the\nlast {}!", animal->title)});
    } else {
        TutorialPopup::Say(
            {fmt::format("Keep searching for\nthe {}!\n\nThere are still {} left!", animal->titlePlural, hiding)});
    }
}

void MissingAnimalIncident::HandleRescue(AnimalEntity* stray, const PenData* hidingPen) {
    // Finds the first entry for this pen and leaves any second one for another rescue. If there is
    // none, nothing happens, so no reward can come from it.
    const auto entry = std::ranges::find(endPens, hidingPen, &Ref<PenData>::get);
    if (entry == endPens.end())
        return;
    // Has to precede DoValidCheck, since the cards compare their index with the size of this list.
    endPens.erase(entry);

    CelebrateFind(stray, stray->animalData->title + " FOUND!");
    stray->entityArea->RemoveEntity(stray);
    const VivarSection* park = VivarSection::instance;
    // If the home pen has no lot in the park, no animal is added to the view, but the rescue still
    // counts.
    if (auto* home = park->GetLot<PenLot>(park->GetIndexOfPen(startPen)))
        home->AddAnimal(stray->animalData, HOMECOMING_PADDING);
    FXPlayer::MissingAnimal_FoundSingle(stray->animalData);
    Core::cardManager->DoValidCheck();

    if (endPens.empty()) {
        ShowRewardPopup();
        End();
    }
}

void MissingAnimalIncident::ShowRewardPopup() const {
    FXPlayer::MissingAnimal_FoundAll();
    const AnimalData* animal = startPen->animalData;
    const std::string praise = totalMissing == 1
                                   ? fmt::format("You found the\n{}? Great job!", animal->title)
                                   : fmt::format("You found all of the\n{}? Awesome!", animal->titlePlural);
    // Half the time the reward is one glim, otherwise coins. Both are credited when the player
    // confirms the popup, not when it appears.
    if (QVRandom::Float() < 0.5f) {
        TutorialPopup::Say({praise, "Here's a GROOVAGLIM!\n\nYou earned it!"})->OnOk([] {
            Core::accountant->ModifyGlim(1, "MissingAnimalRewardGlim");
        });
        return;
    }
    const auto tripPrice = static_cast<float>(animal->region->GetExploreCost());
    // A trip price of 1,100 gives 1,650, which rounds up to 2,000.
    const int coins = QVMath::RoundUpToNearest(tripPrice * REWARD_IN_TRIPS, REWARD_STEP);
    // The amount is captured by value, so the callback needs nothing from this incident, which
    // ends right after the popup is shown.
    TutorialPopup::Say({praise, fmt::format("Here are {} coins!\n\nYou earned them!", KJUtils::Commafy(coins))})
        ->OnOk([coins] { Core::accountant->ModifyCoins(coins, "MissingAnimalRewardCoins"); });
}
