#pragma once

#include "framework/math/Color.h"

#include <string>
#include <vector>

class RegionData;

/// A named size of the park.
struct Tier {
    std::string name;
    std::string article;
    /// The least number of animals.
    int numAnimals = 0;
    int index = 0;
    /// The region whose aircraft this size opens, if any.
    RegionData* region = nullptr;
    Color color;
    /// Empty for none.
    std::string achievementId;
};

/// Follows the park through its sizes.
class TierManager {
public:
    /// Evaluates afresh, as at the start of a run. The first call builds the tiers and links them to their regions.
    void Init();
    void UpdateTiers();

    /// Null for the first tier.
    const Tier* GetPreviousTier(const Tier* tier) const;
    /// The last tier cannot be reached, so every current tier has a next.
    const Tier* GetNextTier(const Tier* tier) const;

    std::vector<Tier> tiers;
    const Tier* currentTier = nullptr;
    const Tier* maxTier = nullptr;
    /// The last tier with an office building of its own.
    const Tier* maxAdminBuildingTier = nullptr;

private:
    void SetupTiers();
};
