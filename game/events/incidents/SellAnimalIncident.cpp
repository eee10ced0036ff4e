/*
 * Makes an offer for animals of one pen. The constructor draws the pen, then how many to sell,
 * then the price, and Start adds a card only if a pen was found. Tapping the card opens a
 * SellAnimalPopup, which carries out the answer.
 */
#include "game/events/incidents/SellAnimalIncident.h"

#include "framework/qv/QVMath.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/events/cards/CardManager.h"
#include "game/events/incidents/IncidentCard.h"
#include "game/events/incidents/SellAnimalPopup.h"
#include "game/ui/popups/PopupManager.h"

namespace {

constexpr int TRIES_FOR_OFFER = 15;
constexpr int LEAST_ANIMALS_TO_SELL = 11;
constexpr float PRICE_STEP = 250;
constexpr float SPACE_PRICE_STEP = 1000;

class SellAnimalCard final : public IncidentCard<SellAnimalIncident> {
public:
    explicit SellAnimalCard(SellAnimalIncident* incident) : IncidentCard(incident, "UI/Cards/Card_SellAnimal") {}

    bool DoAction() override {
        FXPlayer::SellAnimal_OpenCard();
        Core::popupManager->Show<SellAnimalPopup>(incident);
        return true;
    }
};

// A pen above the normal maximum qualifies only if some animals of its kind have been freed.
bool CanSpareAnimals(const PenData* pen) {
    return pen->count >= LEAST_ANIMALS_TO_SELL &&
           (pen->count <= Config::MAX_ANIMALS_PER_PEN || pen->animalData->GetFreedCount() > 0);
}

} // namespace

SellAnimalIncident::SellAnimalIncident() : penData(DrawPen(TRIES_FOR_OFFER, CanSpareAnimals)) {
    if (!penData)
        return;
    // Five of the seven entries are 1, so two or three animals are asked for in two draws out of
    // seven.
    sellCount = QVRandom::GetRandomItem({1, 1, 1, 1, 1, 2, 3});
    coins = DrawPrice();
}

// Reads sellCount, which must be drawn first. The count factor is 1, 1.5 or 2 for one, two or
// three animals, so three bring only twice as much as one. With a trip price of 1,000, a rarity
// factor of 1, two animals and a draw of 3.2, the price is 4,800, rounded up to 5,000.
int SellAnimalIncident::DrawPrice() const {
    const RegionData* region = penData->animalData->region;
    const float countFactor = 0.5f + 0.5f * static_cast<float>(sellCount);
    const float price = GetRarityFactor(penData->animalData, 1) * static_cast<float>(region->GetExploreCost()) *
                        countFactor * QVRandom::Range(3.0f, 4.0f);
    return region->isSpaceRegion ? QVMath::RoundUpToNearest(price * Config::COINS_PER_SPACECOIN, SPACE_PRICE_STEP)
                                 : QVMath::RoundUpToNearest(price, PRICE_STEP);
}

bool SellAnimalIncident::Start() {
    if (penData)
        Core::cardManager->AddCard(Make<SellAnimalCard>(this), true);
    return penData != nullptr;
}
