/*
 * Makes a random quest by fixing a reward first and then spending its worth in coins on animals.
 * `Selection` draws kinds in batches until the budget, the trips, the animal limit or the number
 * of picks runs out. What remains of the budget is taken off the reward, which is rounded last.
 */
#include "game/core/quests/QuestGenerator.h"

#include "framework/qv/QVListExtensions.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/quests/Quest.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MAX_PICKS = 100;
/// A quest stops growing once its animals are reckoned to take more trips than this.
constexpr float MAX_RESCUE_TRIPS = 15;
/// Cheap trips count as this many coins, or a quest would ask for whole flocks.
constexpr int MIN_TRIP_PRICE = 7500;

/// Spends a budget of coins on animals of one region.
struct Selection {
    void PickFrom(const std::vector<AnimalData*>& candidates) {
        int kindCount = 0;
        for (int picks = 0; picks < MAX_PICKS && budget >= 1; picks++) {
            const bool hasRoomForKind = kindCount < Config::MAX_ANIMAL_TYPES_PER_QUEST;
            // Once the quest has its full number of kinds, draws come from the animals already
            // chosen, so those present more often are likelier to grow.
            AnimalData* animal = QVRandom::GetRandomItem(hasRoomForKind ? candidates : animals);
            // The first animal fixes the region. A rejected draw still uses up a pick, which ends
            // the loop when few candidates fit.
            if (!animals.empty() && animal->region != animals.front()->region)
                continue;
            if (!Contains(animals, animal))
                kindCount++;
            if (!AddBatch(animal))
                return;
        }
    }

    /// False when the quest can take no more.
    bool AddBatch(AnimalData* animal) {
        const float trips = animal->rarity->numRescuesToGetOne;
        const int tripPrice = std::max(MIN_TRIP_PRICE, animal->region->GetExploreCost());
        const int cost = static_cast<int>(static_cast<float>(tripPrice) * trips);
        const float affordable = std::ceil(static_cast<float>(budget) / static_cast<float>(cost));
        // With 100,000 coins and a cost of 15,000, 7 are affordable, and 10 to 25 percent of that,
        // rounded up, makes a batch of 1 or 2.
        const int batchSize = std::max(1, static_cast<int>(std::ceil(affordable * QVRandom::Range(0.1f, 0.25f))));

        for (int i = 0; i < batchSize; i++) {
            // Tested before adding, so the last animal may overshoot: at 4 trips each, 15 falls to
            // 11, 7, 3 and -1, and the fifth animal is refused.
            if (tripsLeft < 0)
                return false;
            animals.push_back(animal);
            budget -= cost;
            if (std::ssize(animals) == Config::MAX_HELD_ANIMALS)
                return false;
            tripsLeft -= trips;
        }
        return true;
    }

    int budget;
    float tripsLeft = MAX_RESCUE_TRIPS;
    std::vector<AnimalData*> animals;
};

} // namespace

Quest* GenerateQuest(const std::vector<AnimalData*>& candidates) {
    const auto tripPrice = static_cast<float>(GameState::animalPedia->spaceRegions.front()->GetExploreCost());
    const int reward = std::max(1, static_cast<int>(std::nearbyint(tripPrice * QVRandom::Range(0.25f, 1.5f))));

    Selection selection{.budget = reward * Config::COINS_PER_SPACECOIN};
    selection.PickFrom(candidates);
    // A batch can push the budget below 0; the reward is not raised for that.
    const int unspent = std::max(0, selection.budget) / Config::COINS_PER_SPACECOIN;

    auto* quest = Make<Quest>();
    quest->rewardSpaceCoins = RoundQuestReward(reward - unspent);
    quest->neededAnimals = std::move(selection.animals);
    return quest;
}

int RoundQuestReward(int spaceCoins) {
    // The step depends on the amount before rounding up: 51 becomes 55, 98 becomes 100 and 101
    // becomes 110.
    const int step = spaceCoins > 100 ? 10 : spaceCoins > 50 ? 5 : 1;
    return std::max(1, (spaceCoins + step - 1) / step * step);
}
