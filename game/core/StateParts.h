#pragma once

class Accountant;
class AnimalPedia;
class AudioManager;
class DataManager;
class Decorator;
class GameState;
class Gardener;
class Hatter;
class Paperboy;
class PlayerData;
class QuestManager;
class SceneryData;
class SettingsData;
class StatsData;
class StoreData;
class TierManager;
class ToyManager;
class VivarData;
struct Bulletin;

/// What runs without a screen, reached from anywhere while it is alive: `GameState::playerData` in the rules, and
/// `GameState::playerData` above them, which names the same pointer. Each is null while nobody has made it.
struct StateParts {
    /// Stored with the cloud-save copy, and part of the store configuration's file name.
    static constexpr int dataVersion = 8;

    // `GameState` makes these, also where there is no `Core`.
    static inline GameState* state = nullptr;
    static inline Bulletin* bulletin = nullptr;
    static inline AnimalPedia* animalPedia = nullptr;
    static inline Hatter* hatter = nullptr;
    static inline Decorator* decorator = nullptr;
    static inline ToyManager* toyManager = nullptr;
    static inline DataManager* globalDataManager = nullptr;
    static inline DataManager* localDataManager = nullptr;
    static inline PlayerData* playerData = nullptr;
    static inline VivarData* vivarData = nullptr;
    static inline StatsData* statsData = nullptr;
    static inline SettingsData* settingsData = nullptr;
    static inline StoreData* storeData = nullptr;
    static inline SceneryData* sceneryData = nullptr;
    static inline Accountant* accountant = nullptr;
    static inline Paperboy* paperboy = nullptr;
    static inline TierManager* tierManager = nullptr;
    static inline Gardener* gardener = nullptr;
    static inline QuestManager* questManager = nullptr;

    /// The sound, which `Core` makes before the state so that the settings can be applied to it.
    static inline AudioManager* audioManager = nullptr;
};
