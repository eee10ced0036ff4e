#pragma once

#include "game/core/save/ManageableData.h"
#include "game/core/scenery/SceneryLotData.h"

/// The saved layouts of all pens.
class SceneryData final : public ManageableData {
public:
    SceneryData() : ManageableData("SceneryData") {}

    void InitDefault() override { sceneryLotDatas.clear(); }
    void InitWithJSON(const Json& json) override;
    Json GetJSON() const override;
    void WriteText(SaveText::Writer& out) const override;

    /// Hands each layout to its pen, and drops those whose pen is gone.
    void PutSceneryInPens();
    /// The pen's layout. If it has none of that size, a new one is generated and takes the place of any other.
    const SceneryLotData& GetLayoutForPen(PenData* pen, int cols, int rows);

    std::vector<std::shared_ptr<SceneryLotData>> sceneryLotDatas;
};
