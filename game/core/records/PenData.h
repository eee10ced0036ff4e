#pragma once

#include "framework/core/Signal.h"
#include "game/catalogue/items/DecorPenSet.h"
#include "game/catalogue/items/ItemSets.h"
#include "game/core/economy/TickTimer.h"
#include "game/core/save/ManageableData.h"

#include <memory>

class AnimalData;
class SceneryLotData;
class ToyData;

enum class PenMode { None, Normal, Sleeping, Groovaing, Building };
enum class VivarMode { Normal, Groova };

/// One pen. A reload or a time rewind replaces the park's pens, so whoever keeps one holds it by `Ref` or `Weak`.
class PenData final : public Object {
public:
    /// A new, empty pen under construction.
    explicit PenData(AnimalData* animalData);

    /// Null when the saved pen names no known animal.
    static PenData* CreateFromJSON(const Json& json);
    /// Its members are all texts.
    Json GetJSON() const;
    /// The same as `out.Value(GetJSON())`.
    void WriteText(SaveText::Writer& out) const;

    /// Derives `levelMaxAwakeTicks` and `levelCoinsPerMinute` from `count`.
    void CalculateLevelVars();
    /// What the level after that of `checkCount` animals would add to the rate.
    float GetNextLevelAddCoins(int checkCount) const;
    std::int64_t GetNextLevelAddTime() const;

    bool IsBuilding() const { return buildTimer.IsRunning(); }
    /// The mode follows at the next economy pass.
    void WakeUp();

    PenMode penMode() const { return _penMode; }
    VivarMode vivarMode() const { return _vivarMode; }
    /// For the economy. Raises `SignalModeChange` if either mode is new.
    void SetMode(VivarMode vivarMode, PenMode penMode);

    /// Add the pen's items to the player's inventories, without taking them off the pen.
    void ReturnAllHats() const;
    void ReturnToy() const;
    void ReturnAllDecor() const;

    AnimalData* const animalData;
    /// The pen's own random id, not the animal's slug.
    std::string slug;
    int count = 0;
    /// Billionths of a coin earned and not yet paid.
    std::int64_t bilcoins = 0;
    TickTimer awakeTimer;
    TickTimer buildTimer;
    /// Saved apart from the pen, in `SceneryData`. Null until the pen's lot has been built.
    std::shared_ptr<SceneryLotData> sceneryLotData;
    /// When 1, the next wake-up also bursts coins.
    int wakeUpBonus = 0;
    Signal<PenData*, VivarMode, PenMode> SignalModeChange;

    std::int64_t levelMaxAwakeTicks = 0;
    double levelCoinsPerMinute = 0;

    HatSet hatSet;
    DecorPenSet decorSet;
    const ToyData* toy = nullptr;

private:
    template <typename Field>
    void EachField(const Field& field) const;

    PenMode _penMode = PenMode::None;
    VivarMode _vivarMode = VivarMode::Normal;
};
