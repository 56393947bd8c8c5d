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
    const gridlark::SeedTable& table = gridlark::StoredSeedTable();
    for (int id = 0; id < gridlark::SEED_LIST_COUNT; ++id) {
        const seedmaker::SeedListRequirements& list = seedmaker::SEED_LISTS[id];
        const seedmaker::Geometry geometry = seedmaker::GeometryOfList(id);
        ASSERT_EQ(table[id].count, list.count);
        for (int i = 0; i < table[id].count; ++i) {
            SCOPED_TRACE(std::string(list.name) + " seed " + std::to_string(i));
            const char* seed = table[id].seeds[i];
            ASSERT_NE(seed, nullptr);
            ASSERT_EQ(std::strlen(seed), static_cast<size_t>(geometry.cells()));
            seedmaker::Cells solution, clues;
            seedmaker::ParseSeed(seed, solution, clues);
            EXPECT_TRUE(gridlark::IsSolutionGrid(geometry, solution));
            seedmaker::Cells found;
            EXPECT_EQ(gridlark::CountSolutions(geometry, clues, 2, &found), 1);
            EXPECT_EQ(found, solution);
            EXPECT_EQ(seedmaker::GradePuzzle(geometry, clues), list.grade);
        }
    }
}

// The grader must never reach a wrong value: whatever its techniques fill in agrees with the one
// solution, over many fresh puzzles of every shape.
TEST(Grader, TechniquesOnlyPlaceCorrectValues) {
    seedmaker::ToolRandom random(7);
    for (std::size_t id = 0; id < seedmaker::SEED_LISTS.size(); ++id) {
        const seedmaker::SeedListRequirements& list = seedmaker::SEED_LISTS[id];
        const seedmaker::Geometry geometry = seedmaker::GeometryOfList(id);
        for (int round = 0; round < 6; ++round) {
            const seedmaker::Puzzle puzzle = seedmaker::MakePuzzle(geometry, list.grade, 0, random);
            seedmaker::Cells solved;
            const seedmaker::Grade grade = seedmaker::GradePuzzle(geometry, puzzle.clues, &solved);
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
    const seedmaker::Geometry geometry({4, 2, 2});
    // One clue missing from a full grid: a naked single.
    seedmaker::Cells clues = {1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 0};
    EXPECT_EQ(seedmaker::GradePuzzle(geometry, clues), seedmaker::Grade::Easy);
    EXPECT_EQ(gridlark::CountSolutions(geometry, clues, 2), 1);
    EXPECT_EQ(gridlark::CountSolutions(geometry, seedmaker::Cells(16, 0), 1000), 288);
    // Two equal values in a row: no solution.
    clues[1] = 1;
    EXPECT_EQ(gridlark::CountSolutions(geometry, clues, 2), 0);
}

} // namespace
