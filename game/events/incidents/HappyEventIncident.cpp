/*
 * Picks a pen with enough animals, derives a windfall from the cost of a trip to its region, and
 * announces it with a card that opens the popup. The constructor does the drawing and the sums;
 * Start only posts the card, and returns false if no pen was found.
 */
#include "game/events/incidents/HappyEventIncident.h"

#include "framework/qv/QVMath.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/events/cards/CardManager.h"
#include "game/events/incidents/HappyEventPopup.h"
#include "game/events/incidents/IncidentCard.h"
#include "game/ui/popups/PopupManager.h"

namespace {

constexpr int TRIES_FOR_WINNER = 10;
constexpr int LEAST_ANIMALS_TO_WIN = 4;
constexpr float PAYOUT_IN_TRIPS = 0.5f;
constexpr float PAYOUT_STEP = 250;

class HappyEventCard final : public IncidentCard<HappyEventIncident> {
public:
    explicit HappyEventCard(HappyEventIncident* incident) : IncidentCard(incident, "UI/Cards/Card_Happy") {}

    bool DoAction() override {
        FXPlayer::HappyEvent_OpenCard();
        Core::popupManager->Show<HappyEventPopup>(incident);
        return true;
    }
};

} // namespace

HappyEventIncident::HappyEventIncident()
    : penData(DrawPen(TRIES_FOR_WINNER, [](const PenData* pen) { return pen->count >= LEAST_ANIMALS_TO_WIN; })) {
    if (!penData)
        return;
    const AnimalData* animal = penData->animalData;
    auto tripPrice = static_cast<float>(animal->region->GetExploreCost());
    // Brings the price of a space trip into coins, the currency of the payout.
    if (animal->region->isSpaceRegion)
        tripPrice *= Config::COINS_PER_SPACECOIN;
    // A trip of 1100 for a rare animal gives 1100 * 1.5 * 0.5 = 825, which is rounded up to 1000.
    coins = QVMath::RoundUpToNearest(tripPrice * GetRarityFactor(animal, 2) * PAYOUT_IN_TRIPS, PAYOUT_STEP);
}

bool HappyEventIncident::Start() {
    if (penData)
        Core::cardManager->AddCard(Make<HappyEventCard>(this), true);
    return penData != nullptr;
}
