#pragma once

#include "game/core/CoreParts.h"
#include "game/core/StateParts.h"

#include <functional>

/// Everything the game knows, without a screen: catalogues, records, save files and the economy. While one is alive,
/// its parts are reached through the pointers of `StateParts`. `Core` holds one, and a test can hold one alone.
class GameState : public StateParts {
public:
    /// Set by the road game while it runs: the data managers do not autosave, and no reminder is scheduled.
    static inline bool isAutosaveHeld = false;

    /// Builds the catalogues and loads both saves, each from its main file, its backup or the cloud-save copy.
    /// `afterLoading` runs once the saves are in, before the settings are applied: the online side starts there.
    explicit GameState(const std::function<void()>& afterLoading = nullptr);

    /// Derives the tier and the gardens from the park. They post to the bulletin, so connect to it first.
    void EvaluateProgress();
    /// Derives again all that is not saved, after the records have been replaced.
    void Refresh();

    void Save();
    /// Reads both saves again, without the cloud-save copy.
    void Reload();
    /// Empties the park, gives the pens' items back and pays the restart money.
    void RewindTime();

    /// Each time rewind so far opens the timeless animal of one more region.
    static void RecalculateTimelessAnimalAvailability();

private:
    void CreateParts();
    void LoadSaves();

    CoreParts _parts;
};
