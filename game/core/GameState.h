#pragma once

#include "game/core/CoreParts.h"

/// Everything the game knows, without a screen: catalogues, records, save files and the economy. While one is alive,
/// its parts are reached through `Core`'s pointers. `Core` holds one, and a test can hold one alone.
class GameState {
public:
    /// Builds the catalogues and loads both saves, each from its main file, its backup or the cloud-save copy.
    GameState();

    /// Derives the tier and the gardens from the park. They post to the bulletin, so connect to it first.
    void EvaluateProgress();
    /// Derives again all that is not saved, after the records have been replaced.
    void Refresh();

    void Save();
    /// Reads both saves again, without the cloud-save copy.
    void Reload();
    /// Empties the park, gives the pens' items back and pays the restart money.
    void RewindTime();

private:
    void CreateParts();
    void LoadSaves();

    CoreParts _parts;
};
