/*
 * Generates, loads and saves the ground of a pen. Generation takes the path first, then draws
 * obstacles at random on cells that the path leaves free. `EachField` is the one list of members
 * behind both `GetJSON` and `WriteText`, while `CreateFromJSON` reads the same keys back and must
 * be changed along with it. The cell lists become text in `Cells` and are parsed and checked in
 * `ReadCells`.
 */
#include "game/core/scenery/SceneryLotData.h"

#include "framework/qv/QVRandom.h"
#include "framework/qv/QVStringExtensions.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/GameState.h"
#include "game/core/records/PenData.h"
#include "game/core/save/SaveText.h"
#include "game/core/scenery/WindingPath.h"

#include <charconv>
#include <limits>

namespace {

constexpr int CELLS_PER_OBSTACLE = 10;
constexpr int MAX_PLACING_ATTEMPTS = 1000;

/// "col:row:value" for each cell, joined by commas, written straight into the save: every save writes every layout.
template <typename AnyCell, typename Value>
auto Cells(const std::vector<AnyCell>& cells, Value AnyCell::*value) {
    // The longest int, -2147483648, takes 11 characters and has at most one separator before it,
    // so a cell needs no more than 3 * 12 = 36 bytes.
    constexpr std::size_t MOST_PER_CELL = 3 * (1 + std::numeric_limits<int>::digits10 + 2);
    // Holds the vector by reference, so the result must be used while the layout is alive and
    // unchanged.
    return SaveText::PlainText{cells.size() * MOST_PER_CELL, [&cells, value](char* next) {
                                   char separator = 0;
                                   for (const AnyCell& cell : cells) {
                                       for (const int number : {cell.col, cell.row, static_cast<int>(cell.*value)}) {
                                           // A separator goes before a number, not after it, so
                                           // nothing trails: two cells give "2:3:1,2:4:1".
                                           if (separator)
                                               *next++ = separator;
                                           separator = ':';
                                           // Most are a single digit.
                                           if (number >= 0 && number < 10)
                                               *next++ = static_cast<char>('0' + number);
                                           else
                                               next = std::to_chars(next, next + 12, number).ptr;
                                       }
                                       separator = ',';
                                   }
                                   return next;
                               }};
}

/// False at a cell that is not three integers, or that lies outside the layout's grid.
template <typename Value, typename AnyCell>
bool ReadCells(std::string_view text, const SceneryLotData& layout, std::vector<AnyCell>& cells) {
    // A layout without cells is saved as an empty text, so this is no error.
    if (text.empty())
        return true;
    for (const std::string_view piece : Split(text, ',')) {
        const auto fields = Split(piece, ':');
        if (fields.size() != 3)
            return false;
        // A coordinate that does not parse becomes -1 and fails the range check below. The value
        // has no such spare number, so it stays optional.
        const int col = ParseNumber<int>(fields[0]).value_or(-1);
        const int row = ParseNumber<int>(fields[1]).value_or(-1);
        const auto value = ParseNumber<int>(fields[2]);
        if (!value || col < 0 || col >= layout.cols || row < 0 || row >= layout.rows)
            return false;
        // The value may be any integer: the lookups by theme have a default for an unknown shape
        // and clamp an index.
        cells.push_back({{col, row}, static_cast<Value>(*value)});
    }
    return true;
}

} // namespace

std::shared_ptr<SceneryLotData> SceneryLotData::Generate(int cols, int rows, const PenData* penData) {
    auto layout = std::make_shared<SceneryLotData>(
        SceneryLotData{penData->slug, cols, rows, penData->animalData->region, GenerateWindingPath(cols, rows)});
    layout->GenerateCollidables();
    return layout;
}

void SceneryLotData::GenerateCollidables() {
    if (cols < LEAST_GRID_SIDE || rows < LEAST_GRID_SIDE)
        return;
    // Copied as plain cells, so that `==` compares only column and row, and obstacles can join the
    // path in one list.
    std::vector<Cell> usedCells(pathCells.begin(), pathCells.end());
    // Rounds down: a grid of 12 by 8 wants 96 / 10 = 9 obstacles.
    const int wanted = cols * rows / CELLS_PER_OBSTACLE;
    // A draw that hits a used cell counts as an attempt too, so the loop ends even where too few
    // cells are free.
    for (int attempt = 0; attempt < MAX_PLACING_ATTEMPTS && std::ssize(collidableCells) < wanted; attempt++) {
        const int col = QVRandom::Range(1, cols - 1);
        const Cell cell{col, QVRandom::Range(1, rows - 2)};
        if (std::ranges::count(usedCells, cell) > 0)
            continue;
        usedCells.push_back(cell);
        collidableCells.push_back({cell, QVRandom::Range(0, static_cast<int>(region->theme.collidables.size()))});
    }
}

std::shared_ptr<SceneryLotData> SceneryLotData::CreateFromJSON(const Json& json) {
    SceneryLotData layout{GetString(json, "penSlug"), GetInt(json, "cols"), GetInt(json, "rows"),
                          GameState::animalPedia->GetRegionWithSlug(GetString(json, "regionSlug"))};
    // The size is checked before the cells, because `ReadCells` measures them against it. A layout
    // that passes also has a region, which `EachField` dereferences.
    const bool isSound = layout.region && layout.cols > 0 && layout.rows > 0 &&
                         ReadCells<PathShape>(GetString(json, "pathCells"), layout, layout.pathCells) &&
                         ReadCells<int>(GetString(json, "collidableCells"), layout, layout.collidableCells);
    return isSound ? std::make_shared<SceneryLotData>(std::move(layout)) : nullptr;
}

template <typename Field>
void SceneryLotData::EachField(const Field& field) const {
    field("penSlug", penSlug);
    field("regionSlug", region->slug);
    field("cols", cols);
    field("rows", rows);
    field("pathCells", Cells(pathCells, &PathCell::shape));
    field("collidableCells", Cells(collidableCells, &CollidableCell::index));
}

Json SceneryLotData::GetJSON() const {
    return SaveText::TextObject([this](const auto& field) { EachField(field); });
}

void SceneryLotData::WriteText(SaveText::Writer& out) const {
    out.TextObject([this](const auto& field) { EachField(field); });
}
