/*
 * Books changes of coins, glim and space coins in a ledger by source and in running totals of
 * earned and spent. Two tables of member pointers drive loading and saving. `EachField` walks them
 * for both `GetJSON` and `WriteText`, so the two forms hold the same fields. A new ledger or
 * counter needs an entry in its table, or it is neither loaded nor saved.
 */
#include "game/core/records/StatsData.h"

#include "game/core/Saturating.h"
#include "game/core/save/SaveText.h"

namespace {

constexpr std::array LEDGERS{&StatsData::coinAccounts, &StatsData::glimAccounts, &StatsData::spaceCoinAccounts,
                             &StatsData::statAccounts};

constexpr std::pair<const char*, int StatsData::*> COUNTERS[] = {
    {"totalCoinsEarned", &StatsData::totalCoinsEarned},
    {"totalGlimEarned", &StatsData::totalGlimEarned},
    {"totalSpaceCoinsEarned", &StatsData::totalSpaceCoinsEarned},
    {"totalCoinsSpent", &StatsData::totalCoinsSpent},
    {"totalGlimSpent", &StatsData::totalGlimSpent},
    {"totalSpaceCoinsSpent", &StatsData::totalSpaceCoinsSpent},
    {"totalDiamondsEarnedPreviously", &StatsData::totalDiamondsEarnedPreviously},
    {"numTimeRewinds", &StatsData::numTimeRewinds},
};

// Spending arrives as a negative delta and is subtracted, so `spent` grows: from 100, a delta of
// -30 makes 130. Negating the delta first would overflow for the lowest int.
void Book(int delta, std::string_view source, Ledger& accounts, int& earned, int& spent) {
    if (delta > 0)
        earned = SaturatingAdd(earned, delta);
    else
        spent = SaturatingSubtract(spent, delta);
    if (!source.empty())
        accounts.Modify(source, delta);
}

} // namespace

void StatsData::InitDefault() {
    InitWithJSON(Json::object());
}

// The glim ledger, the space coin totals, `totalDiamondsEarnedPreviously` and `numTimeRewinds`
// stay, so a total and the sum of its ledger can differ after a rewind.
void StatsData::InitOnTimeRewind() {
    coinAccounts.Clear();
    spaceCoinAccounts.Clear();
    statAccounts.Clear();
    totalCoinsEarned = totalCoinsSpent = 0;
    totalGlimEarned = totalGlimSpent = 0;
}

void StatsData::InitWithJSON(const Json& json) {
    for (const auto ledger : LEDGERS)
        (this->*ledger).InitWithJSON(json);
    for (const auto& [key, counter] : COUNTERS)
        this->*counter = GetInt(json, key);
    // A negative count in the save, such as -2, loads as 0.
    numTimeRewinds = std::max(0, numTimeRewinds);
}

// `field` gets a text for a ledger and an int for a counter, so it must accept both.
template <typename Field>
void StatsData::EachField(const Field& field) const {
    for (const auto ledger : LEDGERS)
        field((this->*ledger).name, (this->*ledger).ToString());
    for (const auto& [key, counter] : COUNTERS)
        field(key, this->*counter);
}

Json StatsData::GetJSON() const {
    return SaveText::TextObject([this](const auto& field) { EachField(field); });
}

void StatsData::WriteText(SaveText::Writer& out) const {
    out.TextObject([this](const auto& field) { EachField(field); });
}

void StatsData::ModifyCoins(int delta, std::string_view source) {
    Book(delta, source, coinAccounts, totalCoinsEarned, totalCoinsSpent);
}

void StatsData::ModifyGlim(int delta, std::string_view source) {
    Book(delta, source, glimAccounts, totalGlimEarned, totalGlimSpent);
}

void StatsData::ModifySpaceCoins(int delta, std::string_view source) {
    Book(delta, source, spaceCoinAccounts, totalSpaceCoinsEarned, totalSpaceCoinsSpent);
}
