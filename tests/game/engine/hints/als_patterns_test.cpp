// The patterns built on almost locked sets beyond ALS-XZ, on an empty 9 x 9 grid narrowed by hand
// (cells rRcC, 0-based; sentences count from 1). Every cell not named keeps every value, so no
// set of open cells is almost locked and only the pattern under test exists; the finder is called
// directly and must give exactly the step worked out in the comment.

#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/step_sentence.h"
#include "tests/game/engine/narrowed_board.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

const GridGeometry& Geometry9() {
    return GeometryOf({9, 3, 3});
}

struct PatternCase {
    const char* label;
    std::vector<Narrowing> cells;
    std::vector<int> baseCells;
    std::vector<int> units;
    std::vector<Elimination> removals; // reading order
    const char* sentence;              // empty: no step
    const char* nudge = "";
};

void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << c.label;
}

std::string Name(const testing::TestParamInfo<PatternCase>& info) {
    return info.param.label;
}

void ExpectStep(const PatternCase& c, Technique technique,
                std::optional<Step> (*find)(const Board&)) {
    const Board board = Narrowed(Geometry9(), c.cells);
    const std::optional<Step> step = find(board);
    if (std::string(c.sentence).empty()) {
        EXPECT_FALSE(step.has_value());
        return;
    }
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, technique);
    EXPECT_EQ(step->baseCells, c.baseCells);
    EXPECT_EQ(step->units, c.units);
    ASSERT_EQ(step->eliminations.size(), c.removals.size());
    for (std::size_t i = 0; i < c.removals.size(); ++i) {
        EXPECT_EQ(step->eliminations[i].cell, c.removals[i].cell) << i;
        EXPECT_EQ(step->eliminations[i].values, c.removals[i].values) << i;
    }
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_EQ(hint.Sentence, c.sentence);
    EXPECT_EQ(hint.Nudge, c.nudge);
}

const ValueSet V12 = Set({1, 2});

// ---- Sue de Coq --------------------------------------------------------------------------------

const ValueSet V34 = Set({3, 4});
const ValueSet V125 = Set({1, 2, 5});
const ValueSet V345 = Set({3, 4, 5});

const PatternCase SUE_DE_COQ_CASES[] = {
    // Row 0 crosses box 0 at r0c0 {1,2,3} and r0c1 {1,2,4}; r0c5 {1,2} lies in the rest of row 0,
    // r1c1 {3,4} in the rest of box 0. The row's three cells differ, the box's three too, and
    // r0c5 and r1c1 share no value: the four cells hold four different values of 1 to 4, so each
    // once. 1 and 2 are then in r0c0, r0c1 or r0c5, all in row 0; 3 and 4 in r0c0, r0c1 or r1c1,
    // all in box 0. The rest of row 0 loses 1 and 2, the rest of box 0 3 and 4, and r0c2, in
    // both, all four.
    {"RowAndBox",
     {{0, 0, Set({1, 2, 3})}, {0, 1, Set({1, 2, 4})}, {0, 5, V12}, {1, 1, V34}},
     {0, 1, 5, 10},
     {0, 18},
     {{2, Set({1, 2, 3, 4})},
      {3, V12},
      {4, V12},
      {6, V12},
      {7, V12},
      {8, V12},
      {9, V34},
      {11, V34},
      {18, V34},
      {19, V34},
      {20, V34}},
     "In row 1, columns 1 and 2 hold only 1, 2, 3 and 4, column 6 only 1 and 2; row 2, column 2 "
     "only 3 and 4: 1 and 2 leave the rest of row 1, 3 and 4 leave the rest of box 1 (Sue de "
     "Coq).",
     "Look at row 1 where it crosses box 1: its cells there hold two symbols more than they are "
     "many (Sue de Coq)."},
    // Column 0 crosses box 0 at r0c0 {1,2,5}, r1c0 {1,3,5} and r2c0 {2,3,4}: five values in three
    // cells. r5c0 {1,2} lies in the rest of column 0, r1c2 {3,4} in the rest of box 0. As above the
    // five cells hold 1 to 5 once each: 1 and 2 in column 0, 3 and 4 in box 0, and 5, held only by
    // the crossing, in both. The rest of column 0 loses 1, 2 and 5, the rest of box 0 3, 4 and 5.
    // No two of the crossing's cells make the pattern: each pair holds four or five values, and
    // with r5c0 and r1c2 that is five values in four cells.
    {"ColumnAndBoxWithAValueOfTheCrossingOnly",
     {{0, 0, Set({1, 2, 5})},
      {1, 0, Set({1, 3, 5})},
      {2, 0, Set({2, 3, 4})},
      {5, 0, V12},
      {1, 2, V34}},
     {0, 9, 18, 45, 11},
     {9, 18},
     {{1, V345},
      {2, V345},
      {10, V345},
      {19, V345},
      {20, V345},
      {27, V125},
      {36, V125},
      {54, V125},
      {63, V125},
      {72, V125}},
     "In column 1, rows 1, 2 and 3 hold only 1, 2, 3, 4 and 5, row 6 only 1 and 2; row 2, column "
     "3 only 3 and 4: 1, 2 and 5 leave the rest of column 1, 3, 4 and 5 leave the rest of box 1 "
     "(Sue de Coq).",
     "Look at column 1 where it crosses box 1: its cells there hold two symbols more than they are "
     "many (Sue de Coq)."},
    // As the first, but r1c1 holds {2,4}: the two sets share 2, so both could be 2 and the four
    // cells need not hold 3. Taking 3 from the rest of row 0 would be wrong: r0c0 1, r0c1 4, r0c5
    // 2, r1c1 2 leaves 3 free for r0c3.
    {"TheTwoSetsShareNoValue",
     {{0, 0, Set({1, 2, 3})}, {0, 1, Set({1, 2, 4})}, {0, 5, V12}, {1, 1, Set({2, 4})}},
     {},
     {},
     {},
     ""},
    // As the first, but r0c5 holds {1,6}: five values in four cells, which need not hold them all.
    {"OneValueMoreThanCells",
     {{0, 0, Set({1, 2, 3})}, {0, 1, Set({1, 2, 4})}, {0, 5, Set({1, 6})}, {1, 1, V34}},
     {},
     {},
     {},
     ""},
};

class SueDeCoq : public testing::TestWithParam<PatternCase> {};

TEST_P(SueDeCoq, SplitsTheCrossingsValuesBetweenTheLineAndTheBox) {
    ExpectStep(GetParam(), Technique::SueDeCoq, FindSueDeCoq);
}

INSTANTIATE_TEST_SUITE_P(Crossings, SueDeCoq, testing::ValuesIn(SUE_DE_COQ_CASES), Name);

// ---- ALS-XY-wing -------------------------------------------------------------------------------

// r0c0 {1,2} is the pivot; column 0's r4c0 {1,3} and r5c0 {1,3,7} hold 1, 3 and 7, their 1s all
// seeing r0c0's; row 0's r0c6 {2,4} and r0c7 {2,4,7} hold 2, 4 and 7, their 2s all seeing r0c0's.
// Were r5c7 7, r5c0 and r0c7 would lose it: column 0's two cells would hold 1 and 3, so r0c0 would
// be 2, and row 0's two would be left 4 alone. So 7 leaves r5c7, the only cell besides r0c0 that
// sees r5c0 and r0c7. r5c0 and r0c7 hold three values each, so no chain of two-value cells makes
// this; the smaller sets share no two values (no ALS-XZ of four cells), and no crossing of a line
// and a box holds four values.
const std::vector<Narrowing> WING = {{0, 0, V12},
                                     {4, 0, Set({1, 3})},
                                     {5, 0, Set({1, 3, 7})},
                                     {0, 6, Set({2, 4})},
                                     {0, 7, Set({2, 4, 7})}};

// The wing with the pivot and column 0's set as they are, and row 0's set in other cells or with
// other values.
std::vector<Narrowing> WingWith(Narrowing first, Narrowing second) {
    return {WING[0], WING[1], WING[2], first, second};
}

const PatternCase ALS_XY_WING_CASES[] = {
    {"PivotAndTwoSets",
     WING,
     {0, 36, 45, 6, 7},
     {0, 9, 0},
     {{52, Set({7})}},
     "Unless column 1, rows 5 and 6 or row 1, columns 7 and 8 hold 7, they take the 1 and 2 that "
     "row 1, column 1 needs: 7 can be removed from row 6, column 8 (ALS-XY-wing).",
     "Look at the sets of cells that hold one symbol more than they are many: an ALS-XY-wing."},
    // Row 0's set joined to the pivot by 1 as well (r0c6 {1,4}, r0c7 {4,7}): with the pivot 2
    // nothing forces a 1 into either set, and r5c7 may be 7 (r4c0 and r5c0 1 and 3, r0c0 2, r0c6
    // 1, r0c7 4).
    {"TwoDifferentValuesJoin", WingWith({0, 6, Set({1, 4})}, {0, 7, Set({4, 7})}), {}, {}, {}, ""},
    // Row 0's set moved to row 1 (r1c6 {2,4}, r1c7 {2,4,7}): its 2s do not see r0c0's.
    {"EachSetSeesThePivot", WingWith({1, 6, Set({2, 4})}, {1, 7, Set({2, 4, 7})}), {}, {}, {}, ""},
};

class AlsXyWing : public testing::TestWithParam<PatternCase> {};

TEST_P(AlsXyWing, OneOfTwoSetsJoinedToAPivotHoldsTheValueTheyShare) {
    ExpectStep(GetParam(), Technique::AlsXyWing, FindAlsXyWing);
}

INSTANTIATE_TEST_SUITE_P(Wings, AlsXyWing, testing::ValuesIn(ALS_XY_WING_CASES), Name);

// ---- ALS chain ---------------------------------------------------------------------------------

// A = r0c0 {1,7}; B = box 1's r0c3 {1,2,3} and r1c4 {2,3}; C = row 1's r1c3 {2,4,5} and r1c7
// {4,5}; D = column 8's r1c8 {4,6,7} and r5c8 {6,7}. A's 1 sees B's (row 0); B's 2s both see C's,
// r1c3 (box 1 and column 3, row 1); C's 4s both see D's, r1c8 (row 1). Were neither A nor D 7, A
// would be 1, B without it 2 and 3, C without 2 4 and 5, and D, without 4 or 7, would have only 6
// for two cells. So 7 leaves r0c8, the one cell that sees r0c0 and both of D's 7s (those two only
// share column 8, which meets row 0 there).
// No two linked sets lie in one unit, so no two merge into a set of their own: the only other sets
// are r1c4, r1c7 and r5c8 alone and row 1's r1c3, r1c4 and r1c7, each sharing a cell with B, C or
// D and joined to C or D at most, so A-B-C-D is the only chain of four; no pivot is joined to two
// sets sharing a value (no ALS-XY-wing), no two sets to each other by two values (no ALS-XZ).
const std::vector<Narrowing> CHAIN = {
    {0, 0, Set({1, 7})}, {0, 3, Set({1, 2, 3})}, {1, 4, Set({2, 3})}, {1, 3, Set({2, 4, 5})},
    {1, 7, Set({4, 5})}, {1, 8, Set({4, 6, 7})}, {5, 8, Set({6, 7})}};

// The chain with other cells in place of A and of D's first cell.
std::vector<Narrowing> ChainWith(Narrowing a, Narrowing dFirst) {
    return {a, CHAIN[1], CHAIN[2], CHAIN[3], CHAIN[4], dFirst, CHAIN[6]};
}

const PatternCase ALS_CHAIN_CASES[] = {
    // Sets A, B, C, D; units: row 0, box 1, row 1, column 8.
    {"FourSets",
     CHAIN,
     {0, 3, 13, 12, 16, 17, 53},
     {0, 19, 1, 17},
     {{8, Set({7})}},
     "Unless row 1, column 1 or column 9, rows 2 and 6 hold 7, the first holds 1, the next 2 then "
     "4, and the last is short: 7 can be removed from row 1, column 9 (ALS chain).",
     "Look at the sets of cells that hold one symbol more than they are many: an ALS chain."},
    // D joined to C by 2 (r1c8 {2,6,7}), as C is to B: C without 2 holds 4 and 5, which leaves D
    // its 2 and 6 and no 7 (r0c0 1, r0c3 2, r1c4 3, r1c3 4, r1c7 5, r1c8 2, r5c8 6), and r0c8 may
    // be 7.
    {"TwoLinksRunningOnByOneValue", ChainWith(CHAIN[0], {1, 8, Set({2, 6, 7})}), {}, {}, {}, ""},
    // A moved to r5c3 {1,7} (its 1 seeing r0c3 in column 3): no cell but r5c8 itself sees r5c3
    // and both of D's 7s. A and r5c8 now share row 5, but the chains through that link end in C
    // or share r5c8 with D.
    {"NoCellSeesEveryPlaceOfTheValue", ChainWith({5, 3, Set({1, 7})}, CHAIN[5]), {}, {}, {}, ""},
};

class AlsChain : public testing::TestWithParam<PatternCase> {};

TEST_P(AlsChain, OneEndOfSetsJoinedOneToTheNextHoldsTheValueTheyShare) {
    ExpectStep(GetParam(), Technique::AlsChain, FindAlsChain);
}

INSTANTIATE_TEST_SUITE_P(Chains, AlsChain, testing::ValuesIn(ALS_CHAIN_CASES), Name);

// The hint shades the chain's sets and the cell that loses 7, and writes 7 out of it.
TEST(AlsChain, ShadesTheSetsAndTheCellThatLosesTheValue) {
    const Board board = Narrowed(Geometry9(), CHAIN);
    const std::optional<Step> step = FindAlsChain(board);
    ASSERT_TRUE(step.has_value());
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_EQ(hint.Cells, (std::vector<int>{0, 3, 8, 12, 13, 16, 17, 53}));
    ASSERT_EQ(hint.Changes.size(), 1u);
    EXPECT_EQ(hint.Changes[0].Cell, 8);
    EXPECT_EQ(hint.Changes[0].Removed, Set({7}));
    EXPECT_TRUE(hint.Walk.empty());
}

} // namespace
