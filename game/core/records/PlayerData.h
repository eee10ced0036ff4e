#pragma once

#include "game/catalogue/items/ItemSets.h"
#include "game/core/economy/TickTimer.h"
#include "game/core/records/PartyLightingType.h"
#include "game/core/records/ReceivedGifts.h"
#include "game/core/save/AccountData.h"

class RegionData;

/// The player's balances, clocks, progress flags and unplaced items. Balances change only through the `Accountant`.
class PlayerData final : public ManageableData {
public:
    PlayerData() : ManageableData("PlayerData") {}

    void InitDefault() override;
    void InitOnTimeRewind() override;
    void InitWithJSON(const Json& json) override;
    Json GetJSON() const override;
    void WriteText(SaveText::Writer& out) const override;
    bool CanLoad(const Json& json) const override;

    void IncreaseXP(int delta);

    int coins = 0;
    int glim = 0;
    int spaceCoins = 0;
    int xp = 0;

    /// The UTC time of the last economy pass.
    std::int64_t ticks = 0;
    std::int64_t totalInGameTicks = 0;
    std::int64_t totalRealWorldTicks = 0;
    TickTimer groovaTimer;
    /// Counts time played only.
    TickTimer incidentTimer;

    /// Null until the player has chosen one.
    RegionData* currentRegion = nullptr;
    RegionData* currentSpaceRegion = nullptr;
    AccountData unlockedRegionAccounts{"unlockedRegionAccounts"};
    AccountData tutorialAccounts{"tutorialAccounts"};
    AccountData trophyAccounts{"trophyAccounts"};

    const PartyLightingType* partyLighting = PartyLightingType::Rainbow;
    int bestCarsPassed = 0;
    int bestFunkyCarsPassed = 0;
    bool hasBeenFunky = false;

    HatSet hatSet;
    DecorSet decorSet;
    ToySet toySet;
    bool areToysUnlocked = false;
    bool hasReceivedSantaHats = false;

    bool hasStarterPack = false;
    int piggyGlim = 0;
    int piggyBankLevel = 1;

    /// A time rewind keeps them: the service may still deliver those gifts.
    ReceivedGifts receivedGifts;

private:
    template <typename Field>
    void EachField(const Field& field) const;
};
