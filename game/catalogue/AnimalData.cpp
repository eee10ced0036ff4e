/*
 * Answers questions about an animal kind from the shared records in GameState and keeps no results
 * of its own. Titles depend on the pens, and trophy grades on a saved count keyed by the slug.
 * Freeing raises that count, which the gardener and the trophy lookup then read back.
 */
#include "game/catalogue/AnimalData.h"

#include "game/catalogue/Gardener.h"
#include "game/catalogue/RegionData.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/Bulletin.h"
#include "game/core/GameState.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"

#include <cmath>

namespace {

constexpr int XP_PER_FREED_ANIMAL = 3;
constexpr float FREEDOM_COIN_STEP = 100;

std::string FreedCountKey(const AnimalData& animal) {
    return "freeAni_" + animal.slug;
}

std::string HiddenIfMystery(const AnimalData& animal, const std::string& text) {
    return animal.IsMystery() ? std::string(text.size(), '?') : text;
}

} // namespace

bool AnimalData::IsMystery() const {
    return !GameState::vivarData->GetPenForAnimal(this);
}

std::string AnimalData::GetAnimalTitle() const {
    return HiddenIfMystery(*this, title);
}

std::string AnimalData::GetAnimalTitlePlural() const {
    return HiddenIfMystery(*this, titlePlural);
}

std::string AnimalData::GetAnimalTitleShort() const {
    return HiddenIfMystery(*this, titleShort);
}

int AnimalData::GetFreedCount() const {
    return GameState::statsData->GetStat(FreedCountKey(*this));
}

void AnimalData::Free() const {
    // Read before the count goes up, because the grade is derived from the count and could not be
    // recovered afterwards.
    const TrophyType* oldTrophy = TrophyType::GetTrophyTypeForFreedCount(GetFreedCount());
    GameState::playerData->IncreaseXP(XP_PER_FREED_ANIMAL);
    GameState::statsData->ModifyStat(FreedCountKey(*this), 1);
    // Must follow the count, since the gardener tests the freed counts of the kinds in the
    // region's pens.
    GameState::gardener->HandleAnimalChange(this);

    const TrophyType* newTrophy = TrophyType::GetTrophyTypeForFreedCount(GetFreedCount());
    if (newTrophy != oldTrophy)
        GameState::bulletin->SignalTrophyEarned.Raise(this, newTrophy);
}

int AnimalData::GetFreedomCoins() const {
    // In double precision 0.15f of 2,000 is a hair above 300, and would be rounded up to 400.
    float share = rarity->freedomMultiplier * static_cast<float>(region->GetExploreCost());
    float step = FREEDOM_COIN_STEP;
    if (region->isSpaceRegion) {
        // The price came in space coins, so the share is turned into coins and rounded up to whole
        // space coins: a share of 1.5 pays the worth of two.
        share *= Config::COINS_PER_SPACECOIN;
        step = Config::COINS_PER_SPACECOIN;
    }
    // At a price of 2,100 a common animal's share is 315, or 3.15 steps, which gives four steps
    // and 400 coins.
    return static_cast<int>(step * std::ceil(share / step));
}
