/*
 * Tests scenery layouts in three ways: what Generate produces over many grid sizes, how long
 * GetLayoutForPen keeps a pen's layout, and which records CreateFromJSON turns down. The tests
 * call Load before they touch GameState, and the first two write a save with a pen beforehand.
 * Openings turns a path cell's shape into the two cells it joins, and the first test follows the
 * path with it.
 */
#include "game/core/scenery/SceneryData.h"
#include "tests/support/SavedRecord.h"
#include "tests/support/StateTest.h"

#include <set>

namespace {

using SceneryTest = StateTest;

/// The two neighbours that a cell's shape points at.
std::array<Cell, 2> Openings(const PathCell& cell) {
    // The shape's number is the index into the table, so the order of the rows must match the
    // shape values. Shape 0 gives the cell itself twice, which equals no neighbour, so a path cell
    // with that shape fails the walk.
    const Cell top{cell.col, cell.row + 1}, bottom{cell.col, cell.row - 1};
    const Cell left{cell.col - 1, cell.row}, right{cell.col + 1, cell.row};
    const std::array<Cell, 2> byShape[] = {{cell, cell}, {top, bottom},  {left, right},  {top, left},
                                           {top, right}, {bottom, left}, {bottom, right}};
    return byShape[static_cast<int>(cell.shape)];
}

TEST_F(SceneryTest, APathRunsUnbrokenFromEdgeToEdgePastTheObstacles) {
    SaveBuilder().Pen("pig").Write();
    Load();
    for (int round = 0; round < 400; round++) {
        // Columns run from 4 to 10 and rows from 4 to 26. As 7 and 23 share no factor, 400 rounds
        // meet each of the 161 pairs at least twice.
        const int cols = 4 + round % 7, rows = 4 + round % 23;
        const auto layout = SceneryLotData::Generate(cols, rows, PenOf("pig"));
        SCOPED_TRACE(layout->GetJSON().dump());
        const auto isInside = [=](Cell cell) {
            return cell.col >= 0 && cell.col < cols && cell.row >= 0 && cell.row < rows;
        };
        const auto& path = layout->pathCells;
        ASSERT_GE(path.size(), 2u);
        for (std::size_t i = 1; i < path.size(); i++) {
            ASSERT_THAT(Openings(path[i - 1]), testing::Contains(Cell(path[i])));
            ASSERT_THAT(Openings(path[i]), testing::Contains(Cell(path[i - 1])));
        }
        // An end cell must open onto at least one cell outside the grid.
        ASSERT_FALSE(std::ranges::all_of(Openings(path.front()), isInside));
        ASSERT_FALSE(std::ranges::all_of(Openings(path.back()), isInside));

        std::set<std::pair<int, int>> used;
        for (const Cell& cell : path)
            ASSERT_TRUE(isInside(cell) && used.emplace(cell.col, cell.row).second);
        for (const auto& cell : layout->collidableCells) {
            ASSERT_TRUE(cell.col >= 1 && cell.col <= cols - 2 && cell.row >= 1 && cell.row <= rows - 3);
            // The set already holds the path, so this fails for an obstacle on the path as well as
            // for two on one cell.
            ASSERT_TRUE(used.emplace(cell.col, cell.row).second);
        }
        // The division drops the remainder: 9 by 19 gives 171 / 10 = 17 obstacles.
        if (cols >= 9 && rows >= 19) {
            ASSERT_EQ(std::ssize(layout->collidableCells), cols * rows / 10);
        }
    }
}

TEST_F(SceneryTest, ALayoutStaysWithItsPenUntilTheGridChangesOrThePenGoes) {
    SaveBuilder().Pen("pig").Write();
    Load();
    const Json first = GameState::sceneryData->GetLayoutForPen(PenOf("pig"), 9, 19).GetJSON();
    state->Save();
    Load();
    EXPECT_EQ(GameState::sceneryData->GetLayoutForPen(PenOf("pig"), 9, 19).GetJSON(), first);
    // A new row count replaces the stored layout instead of adding a second one, hence the size of
    // one.
    EXPECT_EQ(GameState::sceneryData->GetLayoutForPen(PenOf("pig"), 9, 25).rows, 25);
    EXPECT_EQ(GameState::sceneryData->sceneryLotDatas.size(), 1u);

    state->RewindTime();
    state->Save();
    Load();
    EXPECT_TRUE(GameState::sceneryData->sceneryLotDatas.empty());
}

TEST_F(SceneryTest, ABrokenLayoutIsDropped) {
    Load();
    const Json sound = {{"penSlug", "x"}, {"regionSlug", "Farm"},       {"cols", "9"},
                        {"rows", "19"},   {"pathCells", "3:0:1,3:1:6"}, {"collidableCells", ""}};
    // The sound record must survive the round trip first, so that each nullptr below can be put
    // down to the one value changed.
    EXPECT_EQ(SceneryLotData::CreateFromJSON(sound)->GetJSON(), sound);

    const std::pair<const char*, const char*> faults[] = {{"regionSlug", "Atlantis"},   {"cols", "wide"},
                                                          {"pathCells", "3:0"},         {"pathCells", "3:0:1,"},
                                                          {"collidableCells", "1:1:x"}, {"collidableCells", "1:19:0"}};
    for (const auto& [key, value] : faults) {
        Json broken = sound;
        broken[key] = value;
        EXPECT_EQ(SceneryLotData::CreateFromJSON(broken), nullptr) << key << " " << value;
    }

    const RegionTheme& theme = GameState::animalPedia->regions[0]->theme;
    // An index far past the end of the theme's list gives its last entry.
    EXPECT_EQ(&CollidableCell({{}, INT_MAX}).GetCollidableDataForTheme(theme), &theme.collidables.back());
}

} // namespace
