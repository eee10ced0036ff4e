/*
 * Keeps the list of layouts that goes into the save, and shares each one with its pen. Loading
 * fills only the list, so `PutSceneryInPens` has to run afterwards, once `GameState::vivarData`
 * has the pens. `GetLayoutForPen` answers from the pen's own pointer and touches the list only
 * when it has to generate.
 */
#include "game/core/scenery/SceneryData.h"

#include "game/core/GameState.h"
#include "game/core/records/VivarData.h"
#include "game/core/save/SaveText.h"

namespace {

constexpr const char* LAYOUTS_KEY = "sceneryLotDatas";

} // namespace

void SceneryData::InitWithJSON(const Json& json) {
    sceneryLotDatas.clear();
    for (const Json& saved : GetList(json, LAYOUTS_KEY)) {
        if (auto layout = SceneryLotData::CreateFromJSON(saved))
            sceneryLotDatas.push_back(std::move(layout));
    }
}

Json SceneryData::GetJSON() const {
    Json json;
    Json& layouts = json[LAYOUTS_KEY] = Json::array();
    for (const auto& layout : sceneryLotDatas)
        layouts.push_back(layout->GetJSON());
    return json;
}

// Must give the same members as `GetJSON`, so change the two together.
void SceneryData::WriteText(SaveText::Writer& out) const {
    out.Append("{");
    out.String(LAYOUTS_KEY);
    out.Append(":[");
    for (bool isFirst = true; const auto& layout : sceneryLotDatas) {
        if (!std::exchange(isFirst, false))
            out.Append(",");
        layout->WriteText(out);
    }
    out.Append("]}");
}

void SceneryData::PutSceneryInPens() {
    // Runs backwards, so that of two layouts for one pen the earlier is assigned last and stays.
    for (auto i = std::ssize(sceneryLotDatas) - 1; i >= 0; i--) {
        if (PenData* pen = GameState::vivarData->GetPenForSlug(sceneryLotDatas[i]->penSlug))
            pen->sceneryLotData = sceneryLotDatas[i];
        else
            sceneryLotDatas[i] = nullptr;
    }
    std::erase(sceneryLotDatas, nullptr);
}

const SceneryLotData& SceneryData::GetLayoutForPen(PenData* pen, int cols, int rows) {
    auto& layout = pen->sceneryLotData;
    if (!layout || layout->cols != cols || layout->rows != rows) {
        // Erases by slug, not by pointer, so duplicates and layouts not yet handed to the pen go
        // too.
        std::erase_if(sceneryLotDatas, [=](const auto& other) { return other->penSlug == pen->slug; });
        layout = sceneryLotDatas.emplace_back(SceneryLotData::Generate(cols, rows, pen));
    }
    return *layout;
}
