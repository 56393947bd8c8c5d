#include "game/engine/seed_table.h"
#include "game/engine/solution_count.h"
#include "tools/seed-maker/grader.h"
#include "tools/seed-maker/puzzle_maker.h"
#include "tools/seed-maker/seed_lists.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Every seed the game ships is proven again here: a valid solution grid, exactly one solution for
// its clues, and the grade its list promises.
TEST(StoredSeeds, EverySeedIsUniqueAndGradedForItsList) {
    const game::SeedTable& table = game::StoredSeedTable();
    for (int id = 0; id < game::SEED_LIST_COUNT; ++id) {
        const tools::seed_maker::SeedListRequirements& list = tools::seed_maker::SEED_LISTS[id];
        const tools::seed_maker::Geometry geometry = tools::seed_maker::GeometryOfList(id);
        ASSERT_EQ(table[id].count, list.count);
        for (int i = 0; i < table[id].count; ++i) {
            SCOPED_TRACE(std::string(list.name) + " seed " + std::to_string(i));
            const char* seed = table[id].seeds[i];
            ASSERT_NE(seed, nullptr);
            ASSERT_EQ(std::strlen(seed), static_cast<size_t>(geometry.cells()));
            tools::seed_maker::Cells solution, clues;
            tools::seed_maker::ParseSeed(seed, solution, clues);
            EXPECT_TRUE(game::IsSolutionGrid(geometry, solution));
            tools::seed_maker::Cells found;
            EXPECT_EQ(game::CountSolutions(geometry, clues, 2, &found), 1);
            EXPECT_EQ(found, solution);
            EXPECT_EQ(tools::seed_maker::GradePuzzle(geometry, clues), list.grade);
        }
    }
}

// The grader must never reach a wrong value: whatever its techniques fill in agrees with the one
// solution, over many fresh puzzles of every shape.
TEST(Grader, TechniquesOnlyPlaceCorrectValues) {
    tools::seed_maker::ToolRandom random(7);
    for (std::size_t id = 0; id < tools::seed_maker::SEED_LISTS.size(); ++id) {
        const tools::seed_maker::SeedListRequirements& list = tools::seed_maker::SEED_LISTS[id];
        const tools::seed_maker::Geometry geometry = tools::seed_maker::GeometryOfList(id);
        for (int round = 0; round < 6; ++round) {
            const tools::seed_maker::Puzzle puzzle =
                tools::seed_maker::MakePuzzle(geometry, list.grade, 0, random);
            tools::seed_maker::Cells solved;
            const tools::seed_maker::Grade grade =
                tools::seed_maker::GradePuzzle(geometry, puzzle.clues, &solved);
            EXPECT_EQ(grade, list.grade);
            for (int cell = 0; cell < geometry.cells(); ++cell) {
                if (solved[cell]) {
                    ASSERT_EQ(solved[cell], puzzle.solution[cell]) << list.name;
                }
            }
        }
    }
}

TEST(Grader, SinglesOnlyPuzzleIsEasyAndAClueLessGridIsNotUnique) {
    const tools::seed_maker::Geometry geometry({4, 2, 2});
    // One clue missing from a full grid: a naked single.
    tools::seed_maker::Cells clues = {1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 0};
    EXPECT_EQ(tools::seed_maker::GradePuzzle(geometry, clues), tools::seed_maker::Grade::Easy);
    EXPECT_EQ(game::CountSolutions(geometry, clues, 2), 1);
    EXPECT_EQ(game::CountSolutions(geometry, tools::seed_maker::Cells(16, 0), 1000), 288);
    // Two equal values in a row: no solution.
    clues[1] = 1;
    EXPECT_EQ(game::CountSolutions(geometry, clues, 2), 0);
}

} // namespace
