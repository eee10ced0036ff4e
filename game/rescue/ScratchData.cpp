#include "game/rescue/ScratchData.h"

#include "framework/qv/QVListExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/Config.h"
#include "game/core/economy/CoinType.h"
#include "game/core/records/PenData.h"
#include "game/core/records/VivarData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/crowd/Tipper.h"

namespace {

constexpr int MAX_DRAWS = 20;
constexpr int MAX_ANCHORS_PER_DRAW = 50;
constexpr float COIN_CHANCE = 0.5f;
/// On a board of one animal, which always has a first premium token.
constexpr float SECOND_GLIM_CHANCE = 0.05f;
constexpr float GLIM_CHANCE_WITH_TWO_ANIMALS = 0.02f;

/// Some kinds of animal, and how many of them the park holds.
struct Census {
    int kinds = 0;
    int animals = 0;

    void Add(const AnimalData* animal) {
        const PenData* pen = Core::vivarData->GetPenForAnimal(animal);
        kinds++;
        animals += pen ? pen->count : 0;
    }

    /// From 1 without any animal to 0 when every pen is full.
    float emptiness() const {
        const int places = Config::MAX_ANIMALS_PER_PEN * kinds;
        return std::clamp(static_cast<float>(places - animals) / static_cast<float>(places), 0.0f, 1.0f);
    }
};

/// Whether a board can take the animal. One it cannot take stays out of the pool's draws and out of its anti-repeat:
/// otherwise its live weight would grow with every placement and, over a long session, crowd out the others.
bool IsOnOffer(const AnimalData* animal) {
    return animal->rarity != &AnimalRarity::Timeless || animal->region->isTimelessAvailable;
}

bool IsCommon(const AnimalData* animal) {
    return animal->rarity == &AnimalRarity::Common;
}

bool CountsAsRare(const AnimalData* animal) {
    return !IsCommon(animal) && animal->rarity != &AnimalRarity::Mythical && IsOnOffer(animal);
}

Census TakeCensus(const RegionData& region, bool (*isCounted)(const AnimalData*)) {
    Census census;
    for (const AnimalData* animal : region.animalDatas) {
        if (isCounted(animal))
            census.Add(animal);
    }
    return census;
}

/// A lone animal comes with premium currency, so a beginner never gets one and a full region half as often.
int DrawAnimalCount(const RegionData& region) {
    const int count = QVStockpile<int>().Add(3, 100).Add(2, 500).Add(1, 80).GetRandomItem();
    if (count != 1)
        return count;
    const bool isFull = TakeCensus(region, [](const AnimalData*) { return true; }).emptiness() == 0;
    return (isFull && QVRandom::Float() < 0.5f) || !Tutor::CanGiveGlim() ? 2 : 1;
}

/// Only the base weights change. They reach the live ones with each placement.
void FavourEmptyPens(RegionData& region) {
    const float commonShare = TakeCensus(region, IsCommon).emptiness() * 0.85f + 0.15f;
    const float rareShare = TakeCensus(region, CountsAsRare).emptiness() * 0.7f + 0.3f;
    for (auto& item : region.stockpile.items) {
        if (IsCommon(item.thing))
            item.weight = commonShare * item.thing->rarity->weight;
        else if (CountsAsRare(item.thing))
            item.weight = rareShare * item.thing->rarity->weight;
    }
}

ColRow DrawCell() {
    const int col = QVRandom::Range(0, Config::CHIP_GRID_COLS);
    return {col, QVRandom::Range(0, Config::CHIP_GRID_ROWS)};
}

} // namespace

ScratchData::ScratchData(RegionData& region, const Tipper& tipper) {
    const int wantedCount = DrawAnimalCount(region);
    FavourEmptyPens(region);
    PlaceAnimals(region, wantedCount);
    if (Tutor::CanGiveGlim())
        PlaceGlim();
    PlaceCoins(tipper);
}

void ScratchData::PlaceAnimals(RegionData& region, int wantedCount) {
    for (int draws = 0; std::ssize(animals) < wantedCount && (draws < MAX_DRAWS || animals.empty()); draws++) {
        AnimalData* animal = region.stockpile.GetRandomItemAmong(IsOnOffer);
        if (!Contains(animals, animal) && TryToPlace(animal)) {
            animals.push_back(animal);
            region.stockpile.ForceAdjustWeightsAmong(animal, IsOnOffer);
        }
    }
    std::ranges::sort(animals, {}, &AnimalData::allIndex);
}

bool ScratchData::TryToPlace(AnimalData* animal) {
    const std::vector<ColRow>& pattern = animal->tokenPattern.colRows;
    for (int i = 0; i < MAX_ANCHORS_PER_DRAW; i++) {
        const auto onBoard = [anchor = DrawCell()](ColRow cell) {
            return ColRow{anchor.col + cell.col, anchor.row + cell.row};
        };
        if (std::ranges::all_of(pattern, [&](ColRow cell) { return IsFree(onBoard(cell)); })) {
            for (const ColRow cell : pattern)
                tokens.push_back({.cell = onBoard(cell), .animal = animal});
            return true;
        }
    }
    return false;
}

void ScratchData::PlaceGlim() {
    if (animals.size() == 1)
        glimTokenCount = QVRandom::Float() < SECOND_GLIM_CHANCE ? 2 : 1;
    else if (animals.size() == 2)
        glimTokenCount = QVRandom::Float() < GLIM_CHANCE_WITH_TWO_ANIMALS ? 1 : 0;

    for (int i = 0; i < glimTokenCount; i++) {
        ColRow cell = DrawCell();
        while (!IsFree(cell))
            cell = DrawCell();
        tokens.push_back({.cell = cell, .coinType = CoinType::Glim1});
    }
}

void ScratchData::PlaceCoins(const Tipper& tipper) {
    QVStockpile<const CoinType*> coins;
    for (const auto& item : tipper.coinStockpile().items) {
        if (item.thing->coins > 0)
            coins.Add(item.thing, item.weight);
    }
    for (int row = 0; row < Config::CHIP_GRID_ROWS; row++) {
        for (int col = 0; col < Config::CHIP_GRID_COLS; col++) {
            if (IsFree({col, row}) && QVRandom::Float() < COIN_CHANCE)
                tokens.push_back({.cell = {col, row}, .coinType = coins.GetRandomItem()});
        }
    }
}

bool ScratchData::IsFree(ColRow cell) const {
    return cell.col >= 0 && cell.col < Config::CHIP_GRID_COLS && cell.row >= 0 && cell.row < Config::CHIP_GRID_ROWS &&
           std::ranges::find(tokens, cell, &TokenData::cell) == tokens.end();
}
