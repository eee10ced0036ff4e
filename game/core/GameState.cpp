#include "game/core/GameState.h"

#include "game/app/Core.h"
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
#include "game/core/save/DataManager.h"
#include "game/core/scenery/SceneryData.h"
#include "game/services/sync/CloudManager.h"
#include "platform/storage/KeyValueStore.h"

GameState::GameState() {
    platform::KeyValueStore::Get().SetInt("KJVersion", Core::dataVersion);
    CreateParts();

    // The records name regions, animals and items, so the catalogues come first.
    Core::animalPedia->Setup();
    Core::hatter->Setup(*Core::animalPedia);
    Core::decorator->Setup();
    Core::toyManager->Setup();
    LoadSaves();
    _parts.Add(Core::cloudManager);

    Core::settingsData->Init();
    Core::sceneryData->PutSceneryInPens();
    Core::paperboy->Init();
    Core::toyManager->Init();
}

void GameState::CreateParts() {
    _parts.Add(Core::bulletin);
    _parts.Add(Core::animalPedia);
    _parts.Add(Core::hatter);
    _parts.Add(Core::decorator);
    _parts.Add(Core::toyManager);

    _parts.Add(Core::playerData);
    _parts.Add(Core::vivarData);
    _parts.Add(Core::statsData);
    _parts.Add(Core::settingsData);
    _parts.Add(Core::storeData);
    _parts.Add(Core::sceneryData);

    _parts.Add(Core::accountant);
    _parts.Add(Core::paperboy);
    _parts.Add(Core::tierManager);
    _parts.Add(Core::gardener);
    _parts.Add(Core::questManager);

    using Records = std::vector<ManageableData*>;
    _parts.Add(Core::globalDataManager, "global",
               Records{Core::playerData, Core::vivarData, Core::statsData, Core::questManager});
    _parts.Add(Core::localDataManager, "local", Records{Core::sceneryData, Core::settingsData, Core::storeData});
}

void GameState::LoadSaves() {
    const CloudSave copy = CloudManager::ReadStoredSave().value_or(CloudSave());
    Core::globalDataManager->LoadWithFallbacks(copy.globalDataString.value_or(""));
    Core::localDataManager->LoadWithFallbacks(copy.localDataString.value_or(""));
}

void GameState::EvaluateProgress() {
    Core::gardener->Init();
    Core::tierManager->Init();
}

void GameState::Refresh() {
    Core::paperboy->Init();
    Core::tierManager->Init();
    Core::gardener->Init();
    Core::toyManager->Init();
    Core::accountant->MarkNextUpdateAsReturning();
}

void GameState::Save() {
    Core::globalDataManager->SaveDataToFile();
    Core::localDataManager->SaveDataToFile();
}

void GameState::Reload() {
    Core::globalDataManager->LoadDataFromFile(false);
    Core::localDataManager->LoadDataFromFile(false);
    Core::sceneryData->PutSceneryInPens();
}

void GameState::RewindTime() {
    StatsData& stats = *Core::statsData;
    stats.totalDiamondsEarnedPreviously =
        SaturatingAdd(stats.totalDiamondsEarnedPreviously, Core::vivarData->CountDiamondTrophies());
    for (const PenData* pen : Core::vivarData->penDatas) {
        pen->ReturnAllHats();
        pen->ReturnToy();
        pen->ReturnAllDecor();
    }
    Core::globalDataManager->InitOnTimeRewind();

    Core::accountant->ModifyCoins(Config::TUTORIAL_BALLOON_COINS + Config::TUTORIAL_OUTBACK_COINS, "");
    Core::accountant->ModifyGlim(Config::TUTORIAL_DEFAULT_GLIM, "Tutorial");
    stats.numTimeRewinds = SaturatingAdd(stats.numTimeRewinds, 1);
    Core::RecalculateTimelessAnimalAvailability();
}

void Core::RecalculateTimelessAnimalAvailability() {
    for (int index = 0; RegionData * region : animalPedia->timelessRegionOrder)
        region->isTimelessAvailable = index++ < statsData->numTimeRewinds;
}
