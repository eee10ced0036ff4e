/*
 * Keeps the store's catalogue and the rules of the piggy bank. `SHELVES` ties each group of packs
 * to its lists of values and sales in the saved data; `Init` copies those into the packs and
 * returns the ids to register. Lookups by full id go through a listing that is built anew each
 * time, while piggy amounts are read straight from the player's record.
 */
#include "game/services/store/StoreManager.h"

#include "game/app/Core.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StoreData.h"
#include "game/services/store/Purchaser.h"

#include <span>

namespace {

using IAPType = StoreManager::IAPType;
using Pack = StoreManager::Pack;

struct Shelf {
    IAPType type;
    // A view of the manager's own packs, so writing through it changes them for everyone.
    std::span<Pack> packs;
    std::vector<int> StoreData::*values;
    std::vector<int> StoreData::*sales;
};

constexpr Shelf SHELVES[] = {
    {IAPType::Glim, StoreManager::glimPacks, &StoreData::storeGlimValues, &StoreData::storeGlimSales},
    {IAPType::Coins, StoreManager::coinPacks, &StoreData::storeCoinsValues, &StoreData::storeCoinsSales},
    {IAPType::SpaceCoins, StoreManager::spaceCoinPacks, &StoreData::storeSpaceCoinsValues,
     &StoreData::storeSpaceCoinsSales},
};

struct Listing {
    std::string fullId;
    IAPType type = IAPType::Invalid;
    const Pack* pack = nullptr;
};

// Sale ids are products of their own but share the type of the regular ones. Only packs from a
// shelf have a `pack` pointer.
std::vector<Listing> ListProducts() {
    std::vector<Listing> listings;
    for (const Shelf& shelf : SHELVES) {
        for (const Pack& pack : shelf.packs)
            listings.push_back({StoreManager::FullId(pack.id), shelf.type, &pack});
    }
    listings.push_back({StoreManager::FullId(StoreManager::StarterPackId), IAPType::StarterPack});
    listings.push_back({StoreManager::FullId(StoreManager::PiggyBankId), IAPType::PiggyBank});
    listings.push_back({StoreManager::FullId(StoreManager::StarterPackSaleId), IAPType::StarterPack});
    listings.push_back({StoreManager::FullId(StoreManager::PiggyBankSaleId), IAPType::PiggyBank});
    return listings;
}

Listing FindListing(std::string_view fullId) {
    const std::vector<Listing> listings = ListProducts();
    const auto found = std::ranges::find(listings, fullId, &Listing::fullId);
    // Returned by value because the list dies here; its `pack` stays valid, as it points into the
    // manager's packs. An unknown id gives `Invalid` and a null pack.
    return found == listings.end() ? Listing() : *found;
}

} // namespace

std::vector<std::string> StoreManager::Init() {
    PurchaseInProgress = false;
    UpdateIAPDataFromSaveData();
    std::vector<std::string> ids;
    std::ranges::transform(ListProducts(), std::back_inserter(ids), &Listing::fullId);
    return ids;
}

void StoreManager::UpdateIAPDataFromSaveData() {
    StoreData defaults;
    defaults.InitDefault();
    // Falls back for each entry, not for the whole list: with three saved values and four packs,
    // index 3 comes from the defaults. These must therefore cover every pack.
    const auto entry = [&](std::vector<int> StoreData::*list, std::size_t i) {
        return (i < (Core::storeData->*list).size() ? Core::storeData->*list : defaults.*list)[i];
    };
    for (const Shelf& shelf : SHELVES) {
        for (std::size_t i = 0; i < shelf.packs.size(); i++) {
            shelf.packs[i].value = entry(shelf.values, i);
            // Only 1 means a sale; any other number means none.
            shelf.packs[i].isOnSale = entry(shelf.sales, i) == 1;
        }
    }
}

IAPType StoreManager::GetType(std::string_view fullId) {
    return FindListing(fullId).type;
}

const Pack* StoreManager::FindPack(std::string_view fullId) {
    return FindListing(fullId).pack;
}

const platform::Product* StoreManager::GetProductForId(std::string_view fullId) {
    // There is no product to find before the purchaser exists.
    return Core::purchaser ? Core::purchaser->GetProductForId(fullId) : nullptr;
}

std::string StoreManager::AsciifyPrice(std::string_view price) {
    constexpr std::string_view EURO_SIGN = "\u20AC";
    constexpr std::string_view EURO_GLYPH = "\u0080";
    std::string text(price.empty() ? "Error" : price);
    // The search resumes at the replacement, which does not contain the sign, so the loop ends
    // once all are replaced.
    for (std::size_t at = 0; (at = text.find(EURO_SIGN, at)) != std::string::npos;)
        text.replace(at, EURO_SIGN.size(), EURO_GLYPH);
    return text;
}

bool StoreManager::HasStarterPack() {
    return Core::playerData->hasStarterPack;
}

int StoreManager::GetPiggyLevel() {
    return Core::playerData->piggyBankLevel;
}

int StoreManager::GetPiggyGlim() {
    return Core::playerData->piggyGlim;
}

int StoreManager::GetPiggyCapForLevel(std::int64_t level) {
    const StoreData& data = *Core::storeData;
    // A base of 50 and an increment of 25 give 100 at level 3. The 64-bit level widens the
    // product.
    const std::int64_t cap = data.piggy_base + data.piggy_increment * (level - 1);
    // `std::clamp` needs its upper bound to be no less than the lower, hence the inner `max` for a
    // negative maximum.
    return static_cast<int>(std::clamp<std::int64_t>(cap, 0, std::max(0, data.piggy_max)));
}

float StoreManager::GetPiggyFill() {
    const int cap = GetPiggyCap();
    // A cap of 0 counts as full, which also avoids dividing by zero; an amount above the cap still
    // gives 1.
    return cap == 0 ? 1 : std::clamp(static_cast<float>(GetPiggyGlim()) / static_cast<float>(cap), 0.0f, 1.0f);
}

void StoreManager::AddPiggyGlim() {
    // Glim for a full bank is dropped without notice, so a caller that wants to react must check
    // first.
    if (!IsPiggyFull())
        Core::playerData->piggyGlim++;
}
