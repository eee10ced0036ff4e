/*
 * Works out what a region's vehicle costs and carries out the sale. Both ways of buying report the
 * sale, charge their currency through the accountant and end in Unlock, which opens the region and
 * selects it for travel.
 */
#include "game/park/lots/travel/VehiclePurchase.h"

#include "game/app/Core.h"
#include "game/catalogue/RegionData.h"
#include "game/core/Config.h"
#include "game/core/economy/Accountant.h"
#include "game/core/economy/TierManager.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/VivarData.h"
#include "game/park/lots/travel/Travel.h"
#include "platform/desktop/Analytics.h"

#include <algorithm>

namespace VehiclePurchase {

namespace {

void Report(const RegionData* region, const char* currency) {
    if (Config::ANALYTICS_ENABLED)
        platform::Analytics::Send("Bought_Aircraft",
                                  {{"slug", region->aircraft.slug},
                                   {"purchase", currency},
                                   {"animal_count", std::to_string(Core::vivarData->GetVivarAnimalCount())}});
}

void Unlock(RegionData* region) {
    Core::playerData->unlockedRegionAccounts.Set(region->slug, 1);
    // DestinationOf gives a reference, so this assignment changes the stored destination. The
    // travel footer notices it on its next update.
    DestinationOf(TravelTo(region)) = region;
}

} // namespace

int Price(const RegionData* region) {
    // The catalogue cost is in coins for both kinds. The whole-number division drops any
    // remainder: at 100 coins to a space coin, 1050 becomes 10.
    return region->isSpaceRegion ? region->aircraftCost / Config::COINS_PER_SPACECOIN : region->aircraftCost;
}

// Half the price is fixed and the other half shrinks with progress from the previous tier's size
// to this one's. With a full price of 100, tiers of 20 and 60 animals and 30 in the park, progress
// is 10 / 40 = 0.25, so the result is 37 + 50 = 87.
int GlimPrice(const RegionData* region) {
    const int fullPrice = region->aircraftGlimCost;
    if (region->isSpaceRegion)
        return fullPrice;
    const Tier* previousTier = Core::tierManager->GetPreviousTier(region->tier);
    const int start = previousTier ? previousTier->numAnimals : 0;
    const auto gained = static_cast<float>(Core::vivarData->GetVivarAnimalCount() - start);
    // At least 1, so that two tiers of equal size don't cause a division by zero.
    const auto needed = static_cast<float>(std::max(1, region->tier->numAnimals - start));
    // A park smaller than the previous tier pays the full rate, and one beyond the target gets no
    // more than the half off.
    const float progress = std::clamp(gained / needed, 0.0f, 1.0f);
    return static_cast<int>(static_cast<float>(fullPrice) * 0.5f * (1 - progress)) + fullPrice / 2;
}

int MissingAnimals(const RegionData* region) {
    return std::max(0, region->tier->numAnimals - Core::vivarData->GetVivarAnimalCount());
}

void Buy(RegionData* region) {
    constexpr const char* SOURCE = "aircraftCost";
    Report(region, region->isSpaceRegion ? "spacecoins" : "coins");
    if (region->isSpaceRegion)
        Core::accountant->ModifySpaceCoins(-Price(region), SOURCE);
    else
        Core::accountant->ModifyCoins(-Price(region), SOURCE);
    Unlock(region);
}

void BuyWithGlim(RegionData* region, int glimPrice) {
    Report(region, "glim");
    Core::accountant->ModifyGlim(-glimPrice, "Bought_" + region->aircraft.slug);
    Unlock(region);
}

} // namespace VehiclePurchase
