#pragma once

#include "framework/qv/QVStockpile.h"

struct CoinType;

/// Decides whether a visitor tips, and with which coin. The odds shift toward larger coins as the park grows.
class Tipper {
public:
    Tipper() { RecalculateTipWeights(); }

    /// Call when the number of pens has changed, or the tutorial has allowed premium currency.
    void RecalculateTipWeights();

    bool GetRandomIsTip() const;
    const CoinType* GetRandomCoinType() const { return _coinStockpile.GetRandomItem(); }
    const QVStockpile<const CoinType*>& coinStockpile() const { return _coinStockpile; }

private:
    QVStockpile<const CoinType*> _coinStockpile;
};
