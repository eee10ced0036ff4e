/*
 * Creates, loads and saves one pen, and derives its earning rate and waking time from the number
 * of animals in it. The derived values are not saved and do not follow `count` by themselves:
 * whoever changes it must call CalculateLevelVars. EachField is the single list of saved fields
 * behind both GetJSON and WriteText, and CreateFromJSON reads the same keys back.
 */
#include "game/core/records/PenData.h"

#include "framework/qv/QVRandom.h"
#include "game/catalogue/AniLevel.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/items/ToyManager.h"
#include "game/core/Bulletin.h"
#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/records/PlayerData.h"
#include "game/core/save/SaveText.h"

#include <cmath>

namespace {

constexpr int SLUG_LENGTH = 10;
constexpr int TOP_LEVEL_INDEX = 5;

int LevelIndex(int count) {
    return AniLevel::GetLevelForPenCount(count)->index;
}

/// An eighth of the base rate, rounded up to a tenth of a coin. Earnings depend on this being single precision.
float LevelStep(const AnimalData& animal) {
    // A base rate of 3 gives 0.375, then 3.75 after the scaling, rounded up to 4, so a step of 0.4
    // coins.
    return std::ceil(static_cast<float>(animal.coinsPerMinute) * 0.125f * 10.0f) / 10.0f;
}

} // namespace

PenData::PenData(AnimalData* animalData) : animalData(animalData), slug(QVRandom::GenerateRandomString(SLUG_LENGTH)) {
    // Must come before the awake timer is set, because levelMaxAwakeTicks is 0 until it is derived
    // here.
    CalculateLevelVars();
    awakeTimer.ticksLeft = levelMaxAwakeTicks;
    buildTimer.ticksLeft = animalData->buildTicks;
}

PenData* PenData::CreateFromJSON(const Json& json) {
    AnimalData* animal = GameState::animalPedia->GetAnimalWithSlug(GetString(json, "animal"));
    if (!animal)
        return nullptr;

    PenData* pen = Make<PenData>(animal);
    // A pen saved without an id keeps the random one from the constructor.
    pen->slug = GetString(json, "slug", pen->slug);
    pen->count = std::clamp(GetInt(json, "count"), 0, Config::MAX_ANIMALS_PER_PEN);
    pen->bilcoins = GetLong(json, "bilcoins");
    pen->awakeTimer.ticksLeft = GetLong(json, "awakeTicksLeft");
    pen->buildTimer.ticksLeft = GetLong(json, "buildTicksLeft");
    pen->wakeUpBonus = GetInt(json, "wakeUpBonus");
    pen->hatSet.ParseString(GetString(json, "hats"));
    pen->decorSet.ParseString(GetString(json, "decor"));
    // A toy is saved as a single character, so only the first one is read.
    if (const std::string code = GetString(json, "toy"); !code.empty())
        pen->toy = GameState::toyManager->GetToyDataForChar(code.front());
    // The constructor derived the level for an empty pen, so this must run again now that `count`
    // is loaded.
    pen->CalculateLevelVars();
    return pen;
}

template <typename Field>
void PenData::EachField(const Field& field) const {
    field("animal", animalData->slug);
    field("slug", slug);
    field("count", count);
    field("bilcoins", bilcoins);
    field("awakeTicksLeft", awakeTimer.ticksLeft);
    field("buildTicksLeft", buildTimer.ticksLeft);
    field("wakeUpBonus", wakeUpBonus);
    field("hats", hatSet.GetString());
    field("decor", decorSet.GetString());
    // An empty text stands for no toy, which CreateFromJSON leaves as null.
    field("toy", toy ? std::string_view(&toy->character, 1) : std::string_view());
}

Json PenData::GetJSON() const {
    return SaveText::TextObject([this](const auto& field) { EachField(field); });
}

void PenData::WriteText(SaveText::Writer& out) const {
    out.TextObject([this](const auto& field) { EachField(field); });
}

void PenData::CalculateLevelVars() {
    const int level = LevelIndex(count);
    const double baseRate = animalData->coinsPerMinute;
    const float levelBonus = LevelStep(*animalData) * static_cast<float>(level);
    // The top level doubles the base rate instead of adding a fifth step. With a base of 3 and a
    // step of 0.4, level 4 earns 4.6 and level 5 earns 6.
    levelCoinsPerMinute = level == TOP_LEVEL_INDEX ? 2 * baseRate : baseRate + levelBonus;
    levelMaxAwakeTicks = animalData->baseAwakeTicks + animalData->awakeIncrementTicks * level;
}

float PenData::GetNextLevelAddCoins(int checkCount) const {
    const int level = LevelIndex(checkCount);
    if (level == TOP_LEVEL_INDEX)
        return 0;
    const float step = LevelStep(*animalData);
    if (level + 1 < TOP_LEVEL_INDEX)
        return step;
    // The last step fills the gap up to double the base. For a base of 3 it is 3 - 0.4 * 4 = 1.4,
    // which lifts 4.6 to 6. Rounding to a tenth removes the float error.
    const float restToDouble = static_cast<float>(animalData->coinsPerMinute) - step * static_cast<float>(level);
    return std::nearbyint(restToDouble * 10.0f) / 10.0f;
}

// The same for each level, so unlike the coins it needs no count.
std::int64_t PenData::GetNextLevelAddTime() const {
    return animalData->awakeIncrementTicks;
}

void PenData::WakeUp() {
    awakeTimer.ticksLeft = levelMaxAwakeTicks;
    // Cleared before the signal goes out, so whoever pays the bonus must read it before calling
    // this.
    wakeUpBonus = 0;
    GameState::playerData->IncreaseXP(1);
    GameState::bulletin->SignalPenWoken.Raise(this);
}

void PenData::SetMode(VivarMode vivarMode, PenMode penMode) {
    if (vivarMode == _vivarMode && penMode == _penMode)
        return;
    // Both modes are stored before the signal, so a listener that asks the pen gets the new ones.
    _vivarMode = vivarMode;
    _penMode = penMode;
    SignalModeChange.Raise(this, vivarMode, penMode);
}

void PenData::ReturnAllHats() const {
    // A negative number of wearers returns nothing, rather than taking hats from the player.
    for (const auto& [hat, wearers] : hatSet.GetEntries())
        GameState::playerData->hatSet.ModifyHatCount(hat, std::max(0, wearers));
}

void PenData::ReturnToy() const {
    if (toy)
        GameState::playerData->toySet.ModifyToyCount(toy, 1);
}

void PenData::ReturnAllDecor() const {
    for (const auto* decor : decorSet.decorItems()) {
        // A place for decor may be empty.
        if (decor)
            GameState::playerData->decorSet.ModifyDecorCount(decor, 1);
    }
}
