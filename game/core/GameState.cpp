/*
 * Brings the game's state to life without a screen: it makes the parts, fills the records from two
 * saves, then starts what depends on them. The parts reach each other through static pointers, so
 * a step can use only what an earlier step has made or loaded. Player, park, statistics and quests
 * travel in the global save; scenery, settings and store data in the local one. Saving and
 * reloading handle the two as a pair, while a time rewind resets through the global manager alone.
 */
#include "game/core/GameState.h"

#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/Gardener.h"
#include "game/catalogue/items/Decorator.h"
#include "game/catalogue/items/Hatter.h"
#include "game/catalogue/items/ToyManager.h"
#include "game/core/Bulletin.h"
#include "game/core/Config.h"
#include "game/core/Saturating.h"
#include "game/core/economy/Accountant.h"
#include "game/core/economy/TierManager.h"
#include "game/core/newspaper/Paperboy.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/StoreData.h"
#include "game/core/records/VivarData.h"
#include "game/core/save/CloudSave.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/DataReset.h"
#include "game/core/scenery/SceneryData.h"
#include "platform/storage/KeyValueStore.h"

GameState::GameState(const std::function<void()>& afterLoading) {
    // The flag is static and outlives a state, so a new state starts with autosaving allowed.
    isAutosaveHeld = false;
    platform::KeyValueStore::Get().SetInt("KJVersion", GameState::dataVersion);
    CreateParts();

    // The records name regions, animals and items, so the catalogues come first.
    GameState::animalPedia->Setup();
    // Reads the animal catalogue, which must therefore be set up already.
    GameState::hatter->Setup(*GameState::animalPedia);
    GameState::decorator->Setup();
    GameState::toyManager->Setup();
    LoadSaves();
    if (afterLoading)
        afterLoading();

    GameState::settingsData->Init();
    // The scenery comes from the local save and the pens from the global one, so both must be
    // loaded by now.
    GameState::sceneryData->PutSceneryInPens();
    GameState::paperboy->Init();
    GameState::toyManager->Init();
}

void GameState::CreateParts() {
    // Made first and so released last, because the parts go in reverse order.
    _parts.Add(GameState::bulletin);
    _parts.Add(GameState::animalPedia);
    _parts.Add(GameState::hatter);
    _parts.Add(GameState::decorator);
    _parts.Add(GameState::toyManager);

    _parts.Add(GameState::playerData);
    _parts.Add(GameState::vivarData);
    _parts.Add(GameState::statsData);
    _parts.Add(GameState::settingsData);
    _parts.Add(GameState::storeData);
    _parts.Add(GameState::sceneryData);

    _parts.Add(GameState::accountant);
    _parts.Add(GameState::paperboy);
    _parts.Add(GameState::tierManager);
    _parts.Add(GameState::gardener);
    _parts.Add(GameState::questManager);

    using Records = std::vector<ManageableData*>;
    // The list copies the pointers as they are at this moment, so the records and the quest
    // manager must exist already; otherwise the managers would hold nulls. Made last, the managers
    // are also released before the records they point at.
    _parts.Add(GameState::globalDataManager, "global",
               Records{GameState::playerData, GameState::vivarData, GameState::statsData, GameState::questManager});
    _parts.Add(GameState::localDataManager, "local",
               Records{GameState::sceneryData, GameState::settingsData, GameState::storeData});
}

void GameState::LoadSaves() {
    const DataReset::Found found = DataReset::FinishInterrupted();
    // The old park must not come back, even if its files cannot be deleted.
    if (found == DataReset::Found::OldParkInTheWay) {
        // Both halves start from defaults, and the return below skips the main files and the
        // cloud-save copy alike.
        GameState::globalDataManager->LoadDefaults();
        GameState::localDataManager->LoadDefaults();
        return;
    }
    // Both are read before either load writes a backup, so that a start that stops at one writes nothing.
    GameState::globalDataManager->ReadMainFile();
    GameState::localDataManager->ReadMainFile();
    // Having no stored copy counts the same as having one with neither half in it.
    const CloudSave copy = CloudSave::ReadStored().value_or(CloudSave());
    GameState::globalDataManager->LoadWithFallbacks(copy.globalDataString.value_or(""));
    GameState::localDataManager->LoadWithFallbacks(copy.localDataString.value_or(""));
    if (found == DataReset::Found::NewPark)
        DataReset::ForgetOldSalt();
}

void GameState::EvaluateProgress() {
    GameState::gardener->Init();
    GameState::tierManager->Init();
}

void GameState::Refresh() {
    GameState::paperboy->Init();
    GameState::tierManager->Init();
    GameState::gardener->Init();
    GameState::toyManager->Init();
    GameState::accountant->MarkNextUpdateAsReturning();
}

void GameState::Save() {
    GameState::globalDataManager->SaveDataToFile();
    GameState::localDataManager->SaveDataToFile();
}

void GameState::Reload() {
    GameState::globalDataManager->LoadDataFromFile(false);
    GameState::localDataManager->LoadDataFromFile(false);
    // Loading has just replaced the records of pens and scenery, so the scenery has to be placed
    // again.
    GameState::sceneryData->PutSceneryInPens();
}

void GameState::RewindTime() {
    StatsData& stats = *GameState::statsData;
    // Counted before the reset, while the park still holds its trophies, and added to those of
    // earlier rewinds.
    stats.totalDiamondsEarnedPreviously =
        SaturatingAdd(stats.totalDiamondsEarnedPreviously, GameState::vivarData->CountDiamondTrophies());
    // Items go back while the pens still record what they hold, so this has to come before the
    // reset.
    for (const PenData* pen : GameState::vivarData->penDatas) {
        pen->ReturnAllHats();
        pen->ReturnToy();
        pen->ReturnAllDecor();
    }
    GameState::globalDataManager->InitOnTimeRewind();

    GameState::accountant->ModifyCoins(Config::TUTORIAL_BALLOON_COINS + Config::TUTORIAL_OUTBACK_COINS, "");
    GameState::accountant->ModifyGlim(Config::TUTORIAL_DEFAULT_GLIM, "Tutorial");
    stats.numTimeRewinds = SaturatingAdd(stats.numTimeRewinds, 1);
    // Reads the rewind count, so it follows the line that raises it.
    GameState::RecalculateTimelessAnimalAvailability();
}

void GameState::RecalculateTimelessAnimalAvailability() {
    // After two rewinds the regions at positions 0 and 1 are open and the rest are closed; with
    // none, all are closed. The order of the list decides which region comes next.
    for (int index = 0; RegionData * region : animalPedia->timelessRegionOrder)
        region->isTimelessAvailable = index++ < statsData->numTimeRewinds;
}
