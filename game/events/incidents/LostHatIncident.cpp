/*
 * Runs the incident of a lost hat. The constructor draws a pen, a hat, the visitor's sex and the
 * reward, and Start puts up a card only if a pen was found. While it runs, GetMishap reports the
 * hat for the target pen alone. Finding the wearer leads to HandleHatFound, which hands the
 * decision to a LostHatPopup.
 */
#include "game/events/incidents/LostHatIncident.h"

#include "framework/qv/QVMath.h"
#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/catalogue/items/Hatter.h"
#include "game/core/audio/FXPlayer.h"
#include "game/events/cards/CardManager.h"
#include "game/events/incidents/CelebrateFind.h"
#include "game/events/incidents/IncidentCard.h"
#include "game/events/incidents/LostHatPopup.h"
#include "game/events/tutorial/TutorialPopup.h"
#include "game/park/lots/habitat/PenLot.h"
#include "game/ui/popups/PopupManager.h"

#include <fmt/core.h>

namespace {

constexpr int TRIES_FOR_WEARER = 20;
constexpr float HAT_REWARD_IN_TRIPS = 0.25f;
constexpr float HAT_REWARD_IN_SPACE_TRIPS = 0.1f;
constexpr float HAT_REWARD_STEP = 250;

class LostHatCard final : public IncidentCard<LostHatIncident> {
public:
    explicit LostHatCard(LostHatIncident* incident) : IncidentCard(incident, "UI/Cards/Card_LostHat") {}

    bool DoAction() override {
        incident->ShowCardPopup();
        return false;
    }
};

// Takes a share of the region's trip price, turned into coins first for a space region, and rounds
// it up to a step of 250. A trip of 1,100 coins gives 275, and so a reward of 500.
int GetReward(const RegionData* region) {
    const auto tripPrice = static_cast<float>(region->GetExploreCost());
    const float share = region->isSpaceRegion ? tripPrice * Config::COINS_PER_SPACECOIN * HAT_REWARD_IN_SPACE_TRIPS
                                              : tripPrice * HAT_REWARD_IN_TRIPS;
    return QVMath::RoundUpToNearest(share, HAT_REWARD_STEP);
}

} // namespace

LostHatIncident::LostHatIncident() {
    // A pen qualifies only with fewer hats than animals, so at least one animal is bareheaded: 5
    // animals with 4 hats will do, 5 with 5 will not.
    targetPen = DrawPen(TRIES_FOR_WEARER,
                        [](const PenData* pen) { return pen->hatSet.GetTotalCount() < pen->count && !IsInView(pen); });
    // Without a pen the other fields keep their defaults, and Start returns false.
    if (!targetPen)
        return;
    hatData = QVRandom::GetRandomItem(Core::hatter->buyableHatDatas);
    isMale = QVRandom::Bool();
    rewardCoins = GetReward(targetPen->animalData->region);
}

bool LostHatIncident::Start() {
    if (targetPen)
        Core::cardManager->AddCard(Make<LostHatCard>(this), true);
    return targetPen != nullptr;
}

PenMishap LostHatIncident::GetMishap(const PenData* pen) const {
    return {.lostHat = pen == targetPen ? hatData : nullptr};
}

void LostHatIncident::ShowCardPopup() const {
    FXPlayer::LostHat_OpenCard();
    TutorialPopup::Say({fmt::format("A visitor lost {}\n{} in one of\nthe {} habitats!", isMale ? "his" : "her",
                                    ToLower(hatData->title), targetPen->animalData->region->title),
                        "If you find it, you\nmight get a reward!"});
}

void LostHatIncident::HandleHatFound(AnimalEntity* wearer) {
    CelebrateFind(wearer, "HAT FOUND!");
    FXPlayer::LostHat_Found();
    Core::cardManager->DoValidCheck();
    // The popup keeps a Ref to this incident, since it still reads the hat, the pen and the reward
    // after End.
    Core::popupManager->Show<LostHatPopup>(this, wearer);
    End();
}
