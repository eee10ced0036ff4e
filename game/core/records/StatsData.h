#pragma once

#include "game/core/save/AccountData.h"

/// Where every coin came from and went, the named statistics, and the count of time rewinds.
class StatsData final : public ManageableData {
public:
    StatsData() : ManageableData("StatsData") {}

    void InitDefault() override;
    void InitOnTimeRewind() override;
    void InitWithJSON(const Json& json) override;
    Json GetJSON() const override;
    void WriteText(SaveText::Writer& out) const override;

    void ModifyStat(std::string_view identifier, int delta) { statAccounts.Modify(identifier, delta); }
    int SetStat(std::string_view identifier, int amount) { return statAccounts.Set(identifier, amount); }
    int GetStat(std::string_view identifier) const { return statAccounts.Get(identifier); }

    int GetCoinStat(std::string_view source) const { return coinAccounts.Get(source); }
    int GetGlimStat(std::string_view source) const { return glimAccounts.Get(source); }
    int GetSpaceCoinsStat(std::string_view source) const { return spaceCoinAccounts.Get(source); }

    /// The `Accountant` books its changes here. An empty source counts in the totals only.
    void ModifyCoins(int delta, std::string_view source);
    void ModifyGlim(int delta, std::string_view source);
    void ModifySpaceCoins(int delta, std::string_view source);

    AccountData coinAccounts{"coinAccounts"};
    AccountData glimAccounts{"glimAccounts"};
    AccountData spaceCoinAccounts{"spaceCoinAccounts"};
    AccountData statAccounts{"statAccounts"};

    int totalCoinsEarned = 0;
    int totalGlimEarned = 0;
    int totalSpaceCoinsEarned = 0;
    int totalCoinsSpent = 0;
    int totalGlimSpent = 0;
    int totalSpaceCoinsSpent = 0;

    /// Diamond trophies held at earlier time rewinds.
    int totalDiamondsEarnedPreviously = 0;
    /// Never negative.
    int numTimeRewinds = 0;

private:
    template <typename Field>
    void EachField(const Field& field) const;
};
