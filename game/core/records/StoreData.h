#pragma once

#include "game/core/save/ManageableData.h"

#include <vector>

/// The shop's numbers, which the store-configuration feed can change.
class StoreData final : public ManageableData {
public:
    StoreData() : ManageableData("StoreData") {}

    void InitDefault() override;
    void InitWithJSON(const Json& json) override;
    Json GetJSON() const override;

    // Each list has at least one entry for each pack: 4 of glim, 3 of coins and 1 of space coins.
    std::vector<int> storeGlimValues;
    std::vector<int> storeCoinsValues;
    std::vector<int> storeSpaceCoinsValues;
    /// 1 for a pack on sale.
    std::vector<int> storeGlimSales;
    std::vector<int> storeCoinsSales;
    std::vector<int> storeSpaceCoinsSales;

    int starter_glim = 0;
    int starter_coins = 0;
    bool starter_sale = false;

    int piggy_base = 0;
    int piggy_increment = 0;
    int piggy_max = 0;
    int piggy_glimPerAnimal = 0;
    bool piggy_sale = false;
};
