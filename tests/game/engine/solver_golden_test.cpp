// Solver runs worked by hand from the search rules: propagation passes in the order singles, rows,
// columns, boxes (each placement seen by the tests after it), one beep for every cycle that does
// not end complete, guesses on the first empty cell in reading order with its smallest candidate,
// the next larger one on backtracking. Each case says how its result follows.

#include "tests/game/engine/engine_rig.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

const char* const IMPOSSIBLE_NUMBERS =
    "The numbers in the grid make it impossible to find a valid solution.";

struct SolverGoldenCase {
    const char* label;
    Shape shape;
    const char* cells; // reading order, '.' for an empty cell
    const char* result;
    int beeps;
    const char* message; // "" when solved
};

void PrintTo(const SolverGoldenCase& c, std::ostream* out) {
    *out << c.label;
}

const SolverGoldenCase GOLDEN_CASES[] = {
    // Two unavoidable rectangles, so four solutions: rows 0-1 x columns 2, 5 hold 1 and 7, rows 6-7
    // x columns 3, 6 hold 2 and 9; every other cell is given. Each empty cell has two candidates
    // and every row, column and box holds its pair twice: cycle 1 places nothing (beep 1) and
    // guesses 1 in r0c2, the first empty cell; singles then fill r0c5 = 7, r1c2 = 7, r1c5 = 1.
    // Cycle 2 ends open again (beep 2) and guesses 2 in r6c3, the next empty cell, although the
    // grid the rectangles were cut from had 9 there; singles give r6c6 = 9, r7c3 = 9, r7c6 = 2 and
    // cycle 3 ends complete.
    {"ClassicWithFourSolutions", SHAPE9,
     "65.38.49292.45.386348692517193765824576824139482139675864.73.51715.48.63239516748",
     "651387492927451386348692517193765824576824139482139675864273951715948263239516748", 2, ""},
    // Row 2 holds two 1s, so there is no solution. Cycle 1: no single; the row pass places 1 at
    // r0c1 (the only cell of row 0 left for 1), 4 at r0c0, 4 at r2c1 and 4 at r3c2; the column pass
    // finds nothing; the box pass places 2 at r2c3 (the only place for 2 in the bottom-right box).
    // The next round's singles give r0c3 = 3 and r1c2 = 2, which leaves r0c2 without a value; the
    // columns then place r3c0 = 2, r1c0 = 3 and r3c1 = 3, which leaves r1c1 without one. Only dead
    // cells are left open: a contradiction with no guess to undo after one cycle, one beep, and
    // the grid goes back to what was entered.
    {"JuniorContradictionFoundByPropagation", SHAPE4, ".......41.1....1", ".......41.1....1", 1,
     IMPOSSIBLE_NUMBERS},
    // Row 0 holds two 1s, so there is no solution. Cycle 1: the row pass places r3c1 = 1 (the only
    // cell of row 3 left for 1), the column pass r1c3 = 3 (column 3's only empty cell), the box
    // pass
    // r0c1 = 3; the next rounds place r0c2 = 2 by its row, r1c2 = 4 by its box, r1c0 = 2 and
    // r2c2 = 3 as singles, then r2c1 = 2, r2c0 = 4 and r3c0 = 3 by their rows. That leaves r1c1 and
    // r3c2 without a value: one cycle, one beep, the entered grid restored.
    {"JuniorRowTwiceHoldsOne", SHAPE4, "1..1.......1...2", "1..1.......1...2", 1,
     IMPOSSIBLE_NUMBERS},
    // Boxes 3 wide and 2 high. Solved by hand with nothing but forced moves: r2c4 = 1 (single),
    // r3c5 = 3, then r4c4 = 5, r4c5 = 6 and r1c4 = 4, r1c5 = 1, r1c3 = 6, r0c3 = 2; column 1 has
    // one place for 2 (r4c1) and for 4 (r0c1), then r0c2 = 1, r3c1 = 1, r3c0 = 5, r4c2 = 4,
    // r4c0 = 1, r5c0 = 3, r5c1 = 5, r1c1 = 3, r1c2 = 5, r2c0 = 4, r2c2 = 3. Every step is a single
    // or a value with one place in its row, column or box, so one cycle of propagation solves it
    // without a beep.
    {"MiniByPropagationAlone", SHAPE6, "6...352......6.5.2..246....3....6124",
     "641235235641463512512463124356356124", 0, ""},
};

class SolverGolden : public ::testing::TestWithParam<SolverGoldenCase> {};

INSTANTIATE_TEST_SUITE_P(Grids, SolverGolden, ::testing::ValuesIn(GOLDEN_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_P(SolverGolden, EndsWithTheWorkedGridBeepsAndMessage) {
    const SolverGoldenCase& c = GetParam();
    auto rig = MakeRig(c.shape, c.cells);
    const EngineRig::SolveResult result = rig->SolveInSolverMode();
    EXPECT_EQ(result.cells, c.result);
    EXPECT_EQ(result.beeps, c.beeps);
    EXPECT_EQ(result.message, c.message);
}

} // namespace
