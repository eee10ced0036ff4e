#pragma once

#include "framework/math/Color.h"

#include <array>
#include <span>
#include <string_view>

/// A token that visitors tip and rescue boards hide: one of six coins, or the premium token.
struct CoinType {
    static const std::array<CoinType, 8> allCoinTypes;
    static const CoinType* const None;
    static const CoinType* const Coin1;
    static const CoinType* const Coin5;
    static const CoinType* const Coin10;
    static const CoinType* const Coin25;
    static const CoinType* const Coin100;
    static const CoinType* const Coin1000;
    static const CoinType* const Glim1;

    /// Its sprite is "Collectibles/TipCoin" and the name.
    std::string_view name;
    /// -1 marks the premium token.
    int coins;
    int index;
    std::span<const Color> particleColors;
};
