#pragma once

#include "framework/qv/QVDictionaryExtensions.h"
#include "game/core/save/SaveText.h"
#include "game/core/scenery/Cell.h"

#include <memory>
#include <vector>

class PenData;
class RegionData;

/// The ground of one pen: a winding path and a few obstacles. It is drawn at random once, and then saved.
class SceneryLotData {
public:
    static std::shared_ptr<SceneryLotData> Generate(int cols, int rows, const PenData* penData);
    /// Null for a layout without a size, with an unknown region or with a broken cell.
    static std::shared_ptr<SceneryLotData> CreateFromJSON(const Json& json);
    /// Its members are all texts.
    Json GetJSON() const;
    /// The same as `out.Value(GetJSON())`.
    void WriteText(SaveText::Writer& out) const;

    std::string penSlug;
    int cols = 0;
    int rows = 0;
    RegionData* region = nullptr;
    /// From entry to exit.
    std::vector<PathCell> pathCells;
    /// In the order in which they appear as the pen's level rises.
    std::vector<CollidableCell> collidableCells;

private:
    void GenerateCollidables();
    template <typename Field>
    void EachField(const Field& field) const;
};
