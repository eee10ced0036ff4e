/*
 * Resets, loads and saves the player's record. InitDefault is a load from an empty object followed
 * by a few fixes, while a time rewind clears chosen fields and leaves glim, space coins, XP and
 * items alone. EachField lists the saved fields for both GetJSON and WriteText, and its keys must
 * match those that InitWithJSON reads. Regions are looked up by slug, so the AnimalPedia must
 * exist before any of the three Init methods that need it run.
 */
#include "game/core/records/PlayerData.h"

#include "game/catalogue/AnimalPedia.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"
#include "game/core/save/SaveText.h"
#include "platform/host/WallClock.h"

namespace {

// Open from the start, and the fallback whenever no current space region can be found.
constexpr std::string_view FIRST_SPACE_REGION = "Moon";

// Parses into a fresh set, so that items held before the load do not mix with the saved ones.
template <typename Set>
Set ReadInventory(const Json& json, std::string_view key) {
    Set set;
    set.ParseString(GetString(json, key));
    return set;
}

} // namespace

void PlayerData::InitDefault() {
    InitWithJSON(Json::object());
    // An empty object holds no time, so the clock starts from now; otherwise the last economy pass
    // would not lie at the moment the park began.
    ticks = platform::WallClock::Get().utcTicks();
    // InitWithJSON leaves this alone when its key is missing, so a region from an earlier park
    // would survive.
    currentRegion = nullptr;
}

void PlayerData::InitOnTimeRewind() {
    coins = 0;
    groovaTimer = {};
    incidentTimer = {};
    currentRegion = nullptr;
    currentSpaceRegion = GameState::animalPedia->GetRegionWithSlug(FIRST_SPACE_REGION);
    trophyAccounts.Clear();
    unlockedRegionAccounts.Clear();
    // Clearing the ledger has just locked this region too, so it is opened again.
    unlockedRegionAccounts.Set(FIRST_SPACE_REGION, 1);
    // Only these three flags are reset; the rest of the tutorial ledger is kept.
    for (const auto flag : {"SpaceUnlock", "TimeMachineUnlock", "AllDiamondComplete"})
        tutorialAccounts.Set(flag, 0);
}

void PlayerData::InitWithJSON(const Json& json) {
    // The three balances are raised to 0 if the save holds a negative number.
    coins = std::max(0, GetInt(json, "coins"));
    glim = std::max(0, GetInt(json, "glim"));
    spaceCoins = std::max(0, GetInt(json, "spaceCoins"));
    xp = GetInt(json, "xp");

    ticks = GetLong(json, "ticks");
    totalInGameTicks = GetLong(json, "totalInGameTicks");
    totalRealWorldTicks = GetLong(json, "totalRealWorldTicks");
    groovaTimer.ticksLeft = GetLong(json, "groovaTicksLeft");
    incidentTimer.ticksLeft = GetLong(json, "incidentTicksLeft");

    // EachField leaves the key out while no region is chosen. A slug that names no region gives
    // null.
    if (json.contains("currentRegion"))
        currentRegion = GameState::animalPedia->GetRegionWithSlug(GetString(json, "currentRegion"));
    currentSpaceRegion = GameState::animalPedia->GetRegionWithSlug(GetString(json, "currentSpaceRegion"));
    // Must not stay null, because EachField reads its slug without a check.
    if (!currentSpaceRegion)
        currentSpaceRegion = GameState::animalPedia->GetRegionWithSlug(FIRST_SPACE_REGION);

    // Each ledger is given the whole save object, not a member of it, since EachField writes all
    // three at the top level under their own names.
    for (AccountData* ledger : {&tutorialAccounts, &unlockedRegionAccounts, &trophyAccounts})
        ledger->InitWithJSON(json);
    // Comes after the ledgers are loaded, so that a save without this entry still has the region
    // open.
    unlockedRegionAccounts.Set(FIRST_SPACE_REGION, 1);

    partyLighting = PartyLightingType::GetLightingTypeWithSlug(GetString(json, "partyLighting"));
    bestCarsPassed = GetInt(json, "bestCarsPassed");
    bestFunkyCarsPassed = GetInt(json, "bestFunkyCarsPassed");
    hasBeenFunky = SaveText::GetFlag(json, "hasBeenFunky");

    hatSet = ReadInventory<HatSet>(json, "hats");
    decorSet = ReadInventory<DecorSet>(json, "decor");
    toySet = ReadInventory<ToySet>(json, "toys");
    areToysUnlocked = SaveText::GetFlag(json, "areToysUnlocked");
    hasReceivedSantaHats = SaveText::GetFlag(json, "hasReceivedSantaHats");

    hasStarterPack = SaveText::GetFlag(json, "hasStarterPack");
    piggyGlim = GetInt(json, "piggyGlim");
    // A save without the key starts at level 1, not 0.
    piggyBankLevel = GetInt(json, "piggyBankLevel", 1);
    receivedGifts.ParseString(GetString(json, "receivedGifts"));
}

template <typename Field>
void PlayerData::EachField(const Field& field) const {
    field("coins", coins);
    field("glim", glim);
    field("spaceCoins", spaceCoins);
    field("xp", xp);
    field("ticks", ticks);
    field("totalInGameTicks", totalInGameTicks);
    field("totalRealWorldTicks", totalRealWorldTicks);
    field("groovaTicksLeft", groovaTimer.ticksLeft);
    field("incidentTicksLeft", incidentTimer.ticksLeft);
    // Not null, because the lookup on loading falls back to an entry of the table.
    field("partyLighting", partyLighting->slug);
    field("bestCarsPassed", bestCarsPassed);
    field("bestFunkyCarsPassed", bestFunkyCarsPassed);
    field("hasBeenFunky", SaveText::Flag(hasBeenFunky));
    if (currentRegion)
        field("currentRegion", currentRegion->slug);
    field("currentSpaceRegion", currentSpaceRegion->slug);
    for (const AccountData* ledger : {&tutorialAccounts, &unlockedRegionAccounts, &trophyAccounts})
        field(ledger->name, ledger->ToString());
    field("hats", hatSet.GetString());
    field("decor", decorSet.GetString());
    field("toys", toySet.GetString());
    field("areToysUnlocked", SaveText::Flag(areToysUnlocked));
    field("hasReceivedSantaHats", SaveText::Flag(hasReceivedSantaHats));
    field("hasStarterPack", SaveText::Flag(hasStarterPack));
    field("piggyGlim", piggyGlim);
    field("piggyBankLevel", piggyBankLevel);
    // A park that never waited for an answer saves what it always did.
    if (!receivedGifts.empty())
        field("receivedGifts", receivedGifts.GetString());
}

Json PlayerData::GetJSON() const {
    return SaveText::TextObject([this](const auto& field) { EachField(field); });
}

void PlayerData::WriteText(SaveText::Writer& out) const {
    out.TextObject([this](const auto& field) { EachField(field); });
}

// Only the outer shape is checked. An array or a plain number is refused, while an object with
// missing keys is accepted.
bool PlayerData::CanLoad(const Json& json) const {
    return json.is_object();
}

void PlayerData::IncreaseXP(int delta) {
    // At the limit of int the XP stays there instead of overflowing to a negative number.
    xp = SaturatingAdd(xp, delta);
}
