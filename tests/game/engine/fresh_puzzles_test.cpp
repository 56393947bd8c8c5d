// Puzzles made by search: each has one answer, proven by the exact counter, and needs exactly its
// level's hardest technique, found again here by stepping the hint engine; the generator writes
// them in the work-grid format, keeps to the levels a type offers and hands a level it cannot
// reach to its stand-in.

#include "game/engine/fresh_generator.h"
#include "game/engine/fresh_search.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/solution_count.h"
#include "tests/game/engine/grid_shapes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace game;
using namespace game::engine::test;

namespace {

// The hardest tier the hint engine needs on the clues, or nothing when it gets stuck: the rules'
// own reading of a level, worked out without the search's grading.
std::optional<int> HardestTierByStepping(const GridGeometry& geometry,
                                         const std::vector<int>& clues) {
    Board board(geometry, clues);
    int hardest = 0;
    while (!board.Solved()) {
        const std::optional<Step> step =
            FindSimplestStep(board, StepSearch{Repertoire::Full, /*uniqueAnswer=*/true});
        if (!step) {
            return std::nullopt;
        }
        hardest = std::max(hardest, TechniqueTier(step->technique));
        ApplyStep(board, *step);
    }
    return hardest;
}

// Proves a puzzle: its answer is a valid grid, the clues agree with it, and they allow no other.
void ExpectOneAnswer(const GridGeometry& geometry, const std::vector<int>& clues,
                     const std::vector<int>& solution) {
    EXPECT_TRUE(IsSolutionGrid(geometry, solution));
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        if (clues[cell]) {
            ASSERT_EQ(clues[cell], solution[cell]) << "cell " << cell;
        }
    }
    std::vector<int> found;
    EXPECT_EQ(CountSolutions(geometry, clues, 2, &found), 1);
    EXPECT_EQ(found, solution);
}

struct SearchCase {
    Shape shape;
    Level level;
    std::uint64_t seed;
};

// Every level each type offers.
const SearchCase SEARCH_CASES[] = {
    {SHAPE9, Level::Easy, 11},     {SHAPE9, Level::Medium, 12}, {SHAPE9, Level::Hard, 13},
    {SHAPE9, Level::Devilish, 14}, {SHAPE8, Level::Easy, 21},   {SHAPE8, Level::Medium, 22},
    {SHAPE6, Level::Easy, 31},     {SHAPE6, Level::Medium, 32}, {SHAPE4, Level::Easy, 41},
};

// Enough full grids for every level in the table; only a level the engine cannot tell apart on
// a shape runs out of them.
constexpr int TEST_GRIDS = 60;

TEST(FreshSearch, EachPuzzleHasOneAnswerAndNeedsExactlyItsLevel) {
    for (const SearchCase& c : SEARCH_CASES) {
        SCOPED_TRACE(std::to_string(c.shape.size) + "x" + std::to_string(c.shape.size) + " " +
                     LevelWord(c.level));
        const GridGeometry geometry({c.shape.size, c.shape.acrossBox, c.shape.downBox});
        Random random(c.seed);
        // Two in a row from one sequence: the second is not the first again.
        const std::optional<FreshPuzzle> first =
            SearchFreshPuzzle(geometry, c.level, random, TEST_GRIDS);
        const std::optional<FreshPuzzle> second =
            SearchFreshPuzzle(geometry, c.level, random, TEST_GRIDS);
        ASSERT_TRUE(first && second);
        for (const FreshPuzzle* puzzle : {&*first, &*second}) {
            ExpectOneAnswer(geometry, puzzle->clues, puzzle->solution);
            EXPECT_EQ(HardestTierByStepping(geometry, puzzle->clues), static_cast<int>(c.level));
        }
        EXPECT_NE(first->clues, second->clues);
    }
}

// A 4x4 grid is always finished by singles: Medium never comes, and the tally says why.
TEST(FreshSearch, GivesUpAfterItsGridsAndTalliesWhatTheyCameTo) {
    const GridGeometry geometry({4, 2, 2});
    Random random(5);
    FreshTally tally;
    EXPECT_FALSE(SearchFreshPuzzle(geometry, Level::Medium, random, 7, &tally));
    EXPECT_EQ(tally.gridsByLevel, (std::array<int, LEVEL_COUNT>{7, 0, 0, 0}));
}

// Stands in for a level the search cannot reach, and says what it was asked for.
class StandIn : public PuzzleGenerator {
  public:
    void GeneratePuzzle(const std::string& levelCode, const std::string& folder, const GridState&,
                        WorkGrid& work) override {
        asked.push_back(levelCode + " " + folder);
        work.fill('x');
    }
    std::vector<std::string> asked;
};

// Reads a work grid back: digits are clues, letters cells to solve ('a' = 1).
FreshPuzzle ReadWork(const WorkGrid& work, int cells) {
    FreshPuzzle puzzle;
    for (int cell = 0; cell < cells; ++cell) {
        const int code = work[cell];
        const bool clue = code >= '1' && code <= '9';
        EXPECT_TRUE(clue || (code >= 'a' && code <= 'i')) << "cell " << cell;
        const int value = clue ? code - '0' : code - 'a' + 1;
        puzzle.solution.push_back(value);
        puzzle.clues.push_back(clue ? value : 0);
    }
    return puzzle;
}

struct GeneratorCase {
    const char* levelCode;
    const char* folder;
    Shape shape;
    // The level the puzzle must need: a level the type does not offer makes its Easy puzzles.
    Level needed;
};

const GeneratorCase GENERATOR_CASES[] = {
    {"M", "Book1", SHAPE9, Level::Medium},
    {"H", "Book2", SHAPE8, Level::Easy},
    {"N", "Book3", SHAPE6, Level::Easy},
    {"E", "Book4", SHAPE4, Level::Easy},
};

TEST(FreshGenerator, WritesAWorkGridOfTheTypesShapeAtAnOfferedLevel) {
    StandIn standIn;
    FreshGenerator generator(77, standIn, TEST_GRIDS);
    for (const GeneratorCase& c : GENERATOR_CASES) {
        SCOPED_TRACE(std::string(c.levelCode) + " " + c.folder);
        const GridGeometry geometry({c.shape.size, c.shape.acrossBox, c.shape.downBox});
        WorkGrid work{};
        generator.GeneratePuzzle(c.levelCode, c.folder, GridState{}, work);
        const FreshPuzzle puzzle = ReadWork(work, geometry.cells());
        ExpectOneAnswer(geometry, puzzle.clues, puzzle.solution);
        EXPECT_EQ(HardestTierByStepping(geometry, puzzle.clues), static_cast<int>(c.needed));
        // Nothing is written past the grid.
        EXPECT_TRUE(std::all_of(work.begin() + geometry.cells(), work.end(),
                                [](std::uint16_t code) { return code == 0; }));
    }
    EXPECT_TRUE(standIn.asked.empty());
}

TEST(FreshGenerator, HandsALevelOutOfReachToItsStandIn) {
    StandIn standIn;
    FreshGenerator generator(77, standIn, 0);
    WorkGrid work{};
    generator.GeneratePuzzle("N", "Book1", GridState{}, work);
    EXPECT_EQ(standIn.asked, std::vector<std::string>{"N Book1"});
    EXPECT_EQ(work[0], 'x');
}

} // namespace
