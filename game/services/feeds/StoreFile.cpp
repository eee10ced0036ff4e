/*
 * Turns the store file into optional numbers and lists of packs, and copies those into the store
 * data in a second step. Reading finishes before anything is applied, so a file that is rejected
 * leaves the store data untouched. An absent number leaves the old value in place.
 */
#include "game/services/feeds/StoreFile.h"

#include "game/core/records/StoreData.h"
#include "game/services/web/ReplyReader.h"

namespace {

constexpr std::size_t GLIM_PACKS = 4;
constexpr std::size_t COIN_PACKS = 3;
constexpr std::size_t SPACE_COIN_PACKS = 1;

/// A negative one would make a purchase take currency away.
StoreFile::Number ReadAmount(const ReplyReader& object, std::string_view key) {
    const StoreFile::Number amount = object.Int(key);
    // An absent amount is tested as 0 and passes here, while -5 makes the whole file unsound.
    object.Require(amount.value_or(0) >= 0);
    return amount;
}

std::vector<StoreFile::Pack> ReadPacks(const ReplyReader& file, std::string_view key, std::size_t limit) {
    std::vector<StoreFile::Pack> packs;
    // Apply uses a pack's position as an index into the store's lists without checking their
    // length, so the limit must not exceed it.
    for (const ReplyReader& pack : file.Objects(key, limit))
        packs.push_back({ReadAmount(pack, "a"), pack.Int("s").value_or(0)});
    return packs;
}

void Apply(StoreFile::Number number, int& value) {
    value = number.value_or(value);
}

void Apply(StoreFile::Number flag, bool& isOnSale) {
    // The type of the target picks the overload. For a bool, 1 turns the sale on, any other number
    // turns it off, and an absent flag leaves it as it was.
    isOnSale = flag ? *flag == 1 : isOnSale;
}

void Apply(const std::vector<StoreFile::Pack>& packs, std::vector<int>& amounts, std::vector<int>& sales) {
    // Pack i belongs to entry i, and entries past the last pack keep their values: two packs leave
    // entries 2 and 3 of the glim lists alone.
    for (std::size_t i = 0; i < packs.size(); i++) {
        Apply(packs[i].amount, amounts[i]);
        // Unlike the amount, the sale is overwritten each time, because a pack without one was
        // read as 0.
        sales[i] = packs[i].sale;
    }
}

} // namespace

std::optional<StoreFile> StoreFile::Read(std::string_view text) {
    const ReplyReader file(text);
    const ReplyReader starter = file.Object("sp");
    const ReplyReader piggy = file.Object("p");
    // The argument is built before IfSound runs, so the verdict covers each field read here.
    return file.IfSound(StoreFile{
        .starterCoins = ReadAmount(starter, "c"),
        .starterGlim = ReadAmount(starter, "b"),
        .starterSale = starter.Int("s"),
        .piggyBase = ReadAmount(piggy, "b"),
        .piggyIncrement = ReadAmount(piggy, "i"),
        .piggyGlimPerAnimal = ReadAmount(piggy, "a"),
        .piggyMax = ReadAmount(piggy, "m"),
        .piggySale = piggy.Int("s"),
        .glimPacks = ReadPacks(file, "b", GLIM_PACKS),
        .coinPacks = ReadPacks(file, "c", COIN_PACKS),
        .spaceCoinPacks = ReadPacks(file, "sc", SPACE_COIN_PACKS),
    });
}

void StoreFile::ApplyTo(StoreData& store) const {
    Apply(starterCoins, store.starter_coins);
    Apply(starterGlim, store.starter_glim);
    Apply(starterSale, store.starter_sale);
    Apply(piggyBase, store.piggy_base);
    Apply(piggyIncrement, store.piggy_increment);
    Apply(piggyGlimPerAnimal, store.piggy_glimPerAnimal);
    Apply(piggyMax, store.piggy_max);
    Apply(piggySale, store.piggy_sale);
    Apply(glimPacks, store.storeGlimValues, store.storeGlimSales);
    Apply(coinPacks, store.storeCoinsValues, store.storeCoinsSales);
    Apply(spaceCoinPacks, store.storeSpaceCoinsValues, store.storeSpaceCoinsSales);
}
