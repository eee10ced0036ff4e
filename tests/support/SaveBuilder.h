#pragma once

#include "game/catalogue/AnimalPedia.h"
#include "game/core/GameState.h"
#include "game/core/economy/TierManager.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"
#include "game/core/save/DataManager.h"
#include "tests/support/StateHost.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>

using namespace std::chrono_literals;

/// A length of time in the economy's ticks; it converts from `2h`, `90min` or `31s`.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, platform::WallClock::TICKS_PER_SECOND>>;

/// Prepares a save through the real records, while no game runs, for the data folder and the clock that are installed:
///
///     SaveBuilder().TutorialsDone().Coins(500).Pen("sheep", 5).Pen("horse").Asleep().Away(2h).Write();
class [[nodiscard]] SaveBuilder {
public:
    SaveBuilder() {
        if (GameState::playerData)
            throw std::logic_error("A save can only be built while no game runs");
        _host.emplace(_scratch.path(), platform::WallClock::Get().utcTicks());
        _state.emplace();
    }

    /// Changes anything through `GameState::playerData`, `GameState::settingsData` and the other records.
    SaveBuilder& Edit(const std::function<void()>& edit) {
        edit();
        return *this;
    }

    SaveBuilder& Coins(int amount) { return Set(GameState::playerData->coins, amount); }
    SaveBuilder& Glim(int amount) { return Set(GameState::playerData->glim, amount); }
    SaveBuilder& SpaceCoins(int amount) { return Set(GameState::playerData->spaceCoins, amount); }
    SaveBuilder& Rewinds(int count) { return Set(GameState::statsData->numTimeRewinds, count); }
    SaveBuilder& ProtectedMode() { return Set(GameState::settingsData->toddlerModeOn, true); }
    SaveBuilder& Party(Ticks left) { return Set(GameState::playerData->groovaTimer.ticksLeft, left.count()); }
    /// The game was last played so long ago.
    SaveBuilder& Away(Ticks time) { return Set(GameState::playerData->ticks, _host->clock.utcTicks() - time.count()); }

    SaveBuilder& Stat(std::string_view name, int value) { return Set(GameState::statsData->statAccounts, name, value); }
    SaveBuilder& Freed(const std::string& animal, int count) { return Stat("freeAni_" + animal, count); }
    SaveBuilder& Unlock(std::string_view region) {
        return Set(GameState::playerData->unlockedRegionAccounts, region, 1);
    }
    /// Unplaced items, as they are saved: "S2;c1".
    SaveBuilder& Inventory(std::string_view hats, std::string_view decor = "", std::string_view toys = "") {
        GameState::playerData->hatSet.ParseString(hats);
        GameState::playerData->decorSet.ParseString(decor);
        GameState::playerData->toySet.ParseString(toys);
        return *this;
    }

    SaveBuilder& Tutorial(std::string_view flag, int value = 1) {
        return Set(GameState::playerData->tutorialAccounts, flag, value);
    }
    /// The keeper has nothing left to explain and no tier card is due. Follow with `Tutorial(flag, 0)` to bring one
    /// back.
    SaveBuilder& TutorialsDone() {
        for (const char* flag : {"Intro",         "OneAnimal",          "FiveAnimal",
                                 "SecondRegion",  "CloudSync",          "FreeSantaHats",
                                 "SpaceUnlock",   "ToyShopUnlock",      "TimeMachineUnlock",
                                 "TenAsleep",     "AllDiamondComplete", "Balloon",
                                 "LaunchpadLot",  "TimeMachineLot",     "FirstExplore",
                                 "FirstBus",      "FirstQuestList",     "Groovas",
                                 "Newspapers",    "Animalpedia",        "LevelUpAnimal",
                                 "LevelUpTrophy", "FirstHat",           "ManageHats",
                                 "ManageDecor",   "ManageToys",         "GardenCardIntro"})
            GameState::playerData->tutorialAccounts.Set(flag, 1);
        return Tutorial("TierUpgrade", 10);
    }

    /// A finished, fully awake pen, whose id is "pen-" and the animal's slug.
    SaveBuilder& Pen(std::string_view animal, int count = 1) {
        _chosen = {AddPen(Require(GameState::animalPedia->GetAnimalWithSlug(animal), animal), count)};
        return *this;
    }
    /// Unlocks a region and gives it a pen for each animal but the timeless one.
    SaveBuilder& Region(std::string_view region, int countPerPen) {
        _chosen.clear();
        for (AnimalData* animal : Require(GameState::animalPedia->GetRegionWithSlug(region), region)->animalDatas) {
            if (animal->rarity != &AnimalRarity::Timeless)
                _chosen.push_back(AddPen(animal, countPerPen));
        }
        return Unlock(region);
    }
    /// Pens for the first kinds of the catalogue, up to all 84, with their regions unlocked.
    SaveBuilder& Pens(int numPens, int countPerPen = 1) {
        _chosen.clear();
        for (int i = 0; i < numPens; i++) {
            AnimalData* animal = GameState::animalPedia->allAnimals.at(i);
            _chosen.push_back(AddPen(animal, countPerPen));
            GameState::playerData->unlockedRegionAccounts.Set(animal->region->slug, 1);
        }
        return *this;
    }

    // These apply to the pens of the latest `Pen`, `Region` or `Pens`.
    SaveBuilder& EditPen(const std::function<void(PenData&)>& edit) {
        for (PenData* pen : _chosen)
            edit(*pen);
        return *this;
    }
    SaveBuilder& AwakeFor(Ticks left) {
        return EditPen([=](PenData& pen) { pen.awakeTimer.ticksLeft = left.count(); });
    }
    SaveBuilder& Asleep() { return AwakeFor(0s); }
    SaveBuilder& Building(Ticks left) {
        return EditPen([=](PenData& pen) { pen.buildTimer.ticksLeft = left.count(); });
    }

    /// Writes both main files. The builder is spent, and the game can start.
    void Write() {
        std::ranges::sort(GameState::vivarData->penDatas, {},
                          [](const PenData* pen) { return pen->animalData->allIndex; });
        if (GameState::playerData->tutorialAccounts.Get("Intro") == 1 &&
            !GameState::playerData->tutorialAccounts.Contains("TimeRewind"))
            GameState::playerData->tutorialAccounts.Set("TimeRewind", GameState::statsData->numTimeRewinds);
        const bool isWritten = _destination.Write("global.data", GameState::globalDataManager->GetSaveDataString(),
                                                  DataManager::MAX_FILE_BYTES) &&
                               _destination.Write("local.data", GameState::localDataManager->GetSaveDataString(),
                                                  DataManager::MAX_FILE_BYTES);
        _state.reset();
        _host.reset();
        Object::Collect();
        if (!isWritten)
            throw std::runtime_error("The save could not be written");
    }

private:
    template <typename T>
    static T* Require(T* found, std::string_view slug) {
        return found ? found : throw std::invalid_argument("Not in the catalogue: " + std::string(slug));
    }

    template <typename T>
    SaveBuilder& Set(T& field, T value) {
        field = value;
        return *this;
    }

    SaveBuilder& Set(Ledger& ledger, std::string_view key, int value) {
        ledger.Set(key, value);
        return *this;
    }

    static PenData* AddPen(AnimalData* animal, int count) {
        PenData* pen = GameState::vivarData->GetPenForAnimal(animal);
        if (!pen)
            pen = GameState::vivarData->penDatas.emplace_back(Make<PenData>(animal));
        pen->slug = "pen-" + animal->slug;
        pen->count = count;
        pen->CalculateLevelVars();
        pen->awakeTimer.ticksLeft = pen->levelMaxAwakeTicks;
        pen->buildTimer.ticksLeft = 0;
        return pen;
    }

    platform::Files& _destination = platform::Files::Get();
    TemporaryFolder _scratch;
    std::optional<StateHost> _host;
    std::optional<GameState> _state;
    std::vector<PenData*> _chosen;
};

/// The running game's pen of an animal, or null.
inline PenData* PenOf(std::string_view animal) {
    return GameState::vivarData->GetPenForAnimal(GameState::animalPedia->GetAnimalWithSlug(animal));
}
