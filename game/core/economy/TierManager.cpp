/*
 * Builds the list of park sizes once and then finds the one that the animal count has reached.
 * Regions, `currentTier` and the signals all hold pointers into `tiers`, so the list must not grow
 * or move after setup. `Init` clears the current tier first, which makes the following update
 * treat the result as the start of a run.
 */
#include "game/core/economy/TierManager.h"

#include "framework/qv/QVColor.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/RegionData.h"
#include "game/core/Bulletin.h"
#include "game/core/GameState.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/VivarData.h"

namespace {

struct TierRow {
    const char* name;
    const char* article;
    int numAnimals;
    const char* regionSlug;
    unsigned color;
    const char* achievementId;
};

// Rows must rise by `numAnimals`, because the search stops at the first one out of reach. The
// first needs 0, so that even an empty park has a tier.
constexpr TierRow TIERS[] = {
    {"Tiny", "a", 0, "Farm", 0x99FF99, ""},
    {"Small", "a", 10, "Outback", 0xFFDD99, "achSmallVivar"},
    {"Medium", "a", 75, "Savanna", 0xFFFF99, "achMediumVivar"},
    {"Big", "a", 225, "Northern", 0x99FFDD, "achBigVivar"},
    {"Huge", "a", 400, "Polar", 0x99DDFF, "achHugeVivar"},
    {"Mega", "a", 575, "Jungle", 0xFF99FF, "achMegaVivar"},
    {"Ultra", "an", 750, "Dino", 0xFF99CC, "achUltraVivar"},
    {"Super", "a", 950, "IceAge", 0x99FFFF, "achSuperVivar"},
    {"Epic", "an", 1125, "City", 0xDDFFFF, "achEpicVivar"},
    {"Uber", "an", 1300, "Mountain", 0xFFFF99, "achUberVivar"},
    {"Supreme", "a", 1450, "", 0xDDFF99, "achSupremeVivar"},
    {"Never", "a", 10000, "", 0xFFFFFF, ""},
};

// Reaching Small (index 1) raises no tier change, though its achievement signal is raised; Medium
// (index 2) is the first to raise both.
constexpr int FIRST_TIER_WITH_CARD = 2;

} // namespace

void TierManager::Init() {
    if (tiers.empty())
        SetupTiers();
    currentTier = nullptr;
    UpdateTiers();
}

void TierManager::SetupTiers() {
    for (const TierRow& row : TIERS) {
        tiers.push_back({row.name, row.article, row.numAnimals, static_cast<int>(tiers.size()),
                         GameState::animalPedia->GetRegionWithSlug(row.regionSlug), QVColor::GetColorFromHex(row.color),
                         row.achievementId});
    }
    // A separate pass, since adding tiers can move the list and would leave regions with stale
    // pointers.
    for (Tier& tier : tiers) {
        if (tier.region)
            tier.region->tier = &tier;
    }
    maxAdminBuildingTier = &*std::ranges::find(tiers, "Uber", &Tier::name);
    maxTier = &*std::ranges::find(tiers, "Supreme", &Tier::name);
}

void TierManager::UpdateTiers() {
    const int numAnimals = GameState::vivarData->GetVivarAnimalCount();
    const Tier* reached = &tiers.front();
    for (const Tier& tier : tiers) {
        if (numAnimals < tier.numAnimals)
            break;
        reached = &tier;
        // Raised on every update for every tier reached that has an achievement, not just for new
        // ones: 80 animals signal Small and Medium each time.
        if (!tier.achievementId.empty())
            GameState::bulletin->SignalTierReached.Raise(&tier);
    }

    // At the start of a run there is no current tier, so the "TierUpgrade" count decides: at 2,
    // Medium stays quiet but Big (index 3) is announced.
    if (reached != currentTier && reached->index >= FIRST_TIER_WITH_CARD) {
        if (currentTier)
            GameState::bulletin->SignalTierChanged.Raise(currentTier, reached);
        else if (GameState::playerData->tutorialAccounts.Get("TierUpgrade") < reached->index)
            GameState::bulletin->SignalTierChanged.Raise(GetPreviousTier(reached), reached);
    }
    currentTier = reached;
}

const Tier* TierManager::GetPreviousTier(const Tier* tier) const {
    return tier == &tiers.front() ? nullptr : tier - 1;
}

const Tier* TierManager::GetNextTier(const Tier* tier) const {
    return tier == &tiers.back() ? tier : tier + 1;
}
