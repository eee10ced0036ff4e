#pragma once

#include <optional>
#include <string_view>
#include <vector>

class StoreData;

/// The store-configuration feed. A number that it leaves out keeps its value.
struct StoreFile {
    using Number = std::optional<int>;

    struct Pack {
        Number amount;
        int sale = 0;
    };

    /// Nothing if any of it is missing, of the wrong type or a negative amount.
    static std::optional<StoreFile> Read(std::string_view text);

    void ApplyTo(StoreData& store) const;

    Number starterCoins, starterGlim, starterSale;
    Number piggyBase, piggyIncrement, piggyGlimPerAnimal, piggyMax, piggySale;
    std::vector<Pack> glimPacks, coinPacks, spaceCoinPacks;
};
