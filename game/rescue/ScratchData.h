#pragma once

#include "game/catalogue/ColRow.h"

#include <vector>

class AnimalData;
class RegionData;
class Tipper;
struct CoinType;

/// What lies under one chip: a piece of an animal, or a coin.
struct TokenData {
    ColRow cell;
    AnimalData* animal = nullptr;
    const CoinType* coinType = nullptr;
};

/// A new rescue board. It holds one to three different animals, and favours the rarities whose pens are emptier.
class ScratchData {
public:
    /// Changes the weights of the region's pool, so that the next board is less likely to repeat this one's animals.
    /// Coins are as valuable as the tipper's are.
    ScratchData(RegionData& region, const Tipper& tipper);

    /// The animals' pieces in the order of their patterns, then the premium tokens, then the coins.
    std::vector<TokenData> tokens;
    /// In the catalogue's order.
    std::vector<AnimalData*> animals;
    int glimTokenCount = 0;

private:
    void PlaceAnimals(RegionData& region, int wantedCount);
    bool TryToPlace(AnimalData* animal);
    void PlaceGlim();
    void PlaceCoins(const Tipper& tipper);
    /// False outside the board.
    bool IsFree(ColRow cell) const;
};
