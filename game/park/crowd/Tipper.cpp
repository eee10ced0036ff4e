#include "game/park/crowd/Tipper.h"

#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/Config.h"
#include "game/core/economy/CoinType.h"
#include "game/core/records/VivarData.h"
#include "game/events/tutorial/Tutor.h"

void Tipper::RecalculateTipWeights() {
    const float progress = std::min(1.0f, static_cast<float>(Core::vivarData->penDatas.size()) /
                                              static_cast<float>(Core::animalPedia->allAnimals.size()));
    _coinStockpile = {};
    _coinStockpile.Add(CoinType::Coin1, 400 - 300 * progress)
        .Add(CoinType::Coin5, 100 + 30 * progress)
        .Add(CoinType::Coin10, 50 + 30 * progress)
        .Add(CoinType::Coin25, 15 + 25 * progress)
        .Add(CoinType::Coin100, 5 + 25 * progress)
        .Add(CoinType::Coin1000, 5 * progress)
        .Add(CoinType::Glim1, Tutor::CanGiveGlim() ? 8 - 7 * progress : 8);
}

bool Tipper::GetRandomIsTip() const {
    return QVRandom::Bool(Config::CHANCE_OF_VISITOR_TIP);
}
