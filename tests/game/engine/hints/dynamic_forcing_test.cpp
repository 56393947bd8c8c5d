// The dynamic forcing chain on an empty 9 x 9 grid whose candidates are narrowed by hand, so every
// branch is short enough to follow here (cells r0c0, 0-based; the sentences count from 1). Every
// other cell keeps all nine candidates, so no single, pair or locked candidate arises but those
// worked below.

#include "game/engine/hints/hint.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/step_sentence.h"
#include "tests/game/engine/grid_shapes.h"
#include "tests/game/engine/narrowed_board.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

// r0c0 {1,2}, r1c0 {1,5}, r0c1 {3,4,5}, r0c2 {1,3,4}, r0c5 {3,6}, r0c8 {4,6}.
//
// r0c0 as 1 (the first supposition tried: two-candidate cells come first) takes 1 from r1c0, a
// naked single 5, and from r0c2, now {3,4}; 5 then leaves r0c1 (box 1), now {3,4}. Singles stop
// there, and no value of any unit is confined to one line or box. The first pair, in row 0, is
// r0c1 and r0c2, {3,4}: 3 and 4 leave the rest of the row, so r0c5 keeps only 6 and r0c8 only 6.
// The first of those placed leaves the other with nothing. Each move is needed: without 5 in r1c0
// there is no pair, without the pair no single, and without the placement no empty cell.
//
// No supposition gets there in fewer moves: one that singles alone bring to a contradiction (r0c3
// as 3, say: r0c5 6, r0c8 4, r0c1 5, r0c2 1, and r1c0 holds nothing) is a plain forcing chain and
// is left to it; of the rest only those that force r0c1 and r0c2 to {3,4} reach the pair, and each
// needs r0c0 to be 1 and r1c0 5 first, one placement more (r0c3 as 2, or r1c1 as 2), or r1c0 to
// be 1 and r0c0 2 (r2c1 as 5), which cut down to r1c0 alone is as long and comes later.
const std::vector<Narrowing> PAIR_TO_EMPTY_CELL = {
    {0, 0, Set({1, 2})},    {1, 0, Set({1, 5})}, {0, 1, Set({3, 4, 5})},
    {0, 2, Set({1, 3, 4})}, {0, 5, Set({3, 6})}, {0, 8, Set({4, 6})},
};

// The same without r0c8 narrowed: the pair still leaves r0c5 only 6, but nothing runs out. Every
// candidate lies in some filling of the grid, and a supposition that one filling holds meets no
// contradiction however far it is followed: the narrowed cells (r0c0, r1c0, r0c1, r0c2, r0c5) can
// be (1,5,4,3,6), (2,1,5,3,6), (2,5,3,1,6) or (2,1,5,4,3), which between them give each cell every
// candidate it has, and with one row and one box so lightly filled the other cells can take any
// value that fits those.
std::vector<Narrowing> WithoutLastCell() {
    std::vector<Narrowing> cells = PAIR_TO_EMPTY_CELL;
    cells.pop_back();
    return cells;
}

constexpr ValueSet ALL_BUT_7 = Set({1, 2, 3, 4, 5, 6, 8, 9});

// r0c5 and r0c8 {6,7}, r1c1 {1,7}, the rest of box 0 below row 0 without 7.
//
// The two-candidate cells of row 0 come first, and lead nowhere: r0c5 as 6 makes r0c8 7 (the only
// symbol left), which leaves box 0 only r1c1 for 7; then no value of a unit lies in one line or
// box that still holds it elsewhere, and no unit has a pair. The other three alike. r1c1 as 1
// places nothing, but leaves 7 in box 0 only in row 0 (r0c0, r0c1, r0c2); the rows and columns,
// tried first, all still hold 7 across boxes, so this is the first locked candidate, and 7 leaves
// the rest of row 0. r0c5 and r0c8 keep only 6: the first placed leaves the other with nothing. No
// branch step alone empties a cell, so two moves are the fewest.
const std::vector<Narrowing> POINTING_TO_EMPTY_CELL = {
    {0, 5, Set({6, 7})}, {0, 8, Set({6, 7})}, {1, 1, Set({1, 7})}, {1, 0, ALL_BUT_7},
    {1, 2, ALL_BUT_7},   {2, 0, ALL_BUT_7},   {2, 1, ALL_BUT_7},   {2, 2, ALL_BUT_7},
};

struct DynamicCase {
    const char* label;
    std::vector<Narrowing> cells;
    const char* sentence; // empty: no dynamic forcing chain
    // Each link of the walk, and each mark of the drawing, its number and whether it is on (a
    // placement) or off (a removal): a branch step is one link, its removals drawn under its
    // number.
    std::vector<std::string> walk;
    std::vector<std::pair<int, bool>> marks;
};

void PrintTo(const DynamicCase& c, std::ostream* out) {
    *out << c.label;
}

const DynamicCase CASES[] = {
    // The pair's removals: r0c3, r0c4, r0c6 and r0c7 lose 3 and 4, r0c5 only 3 (it never held 4),
    // r0c8 only 4; ten marks under number 3.
    {"PairLeavesACellEmpty",
     PAIR_TO_EMPTY_CELL,
     "If row 1, column 1 were 1, 2 placements and a pair in row 1 follow, the last leaving row 1, "
     "column 9 with nothing, so 1 can be removed from row 1, column 1 (dynamic forcing chain).",
     {
         "1. Suppose row 1, column 1 were 1.",
         "2. Row 2, column 1 would be 5: link 1 leaves it only 5.",
         "3. Row 1, columns 4, 5, 7 and 8 would lose 3 and 4, row 1, column 6 would lose 3 and row "
         "1, column 9 would lose 4: links 1 and 2 leave a pair in row 1.",
         "4. Row 1, column 6 would be 6: link 3 leaves it only 6.",
         "Then links 3 and 4 leave row 1, column 9 with nothing, so 1 can be removed from row 1, "
         "column 1.",
     },
     {{1, true},
      {2, true},
      {3, false},
      {3, false},
      {3, false},
      {3, false},
      {3, false},
      {3, false},
      {3, false},
      {3, false},
      {3, false},
      {3, false},
      {4, true}}},
    // 7 leaves row 0 in columns 3 to 8: six marks under number 2.
    {"PointingLeavesACellEmpty",
     POINTING_TO_EMPTY_CELL,
     "If row 2, column 2 were 1, 1 placement and a locked candidate in box 1 follow, the last "
     "leaving row 1, column 9 with nothing, so 1 can be removed from row 2, column 2 (dynamic "
     "forcing chain).",
     {
         "1. Suppose row 2, column 2 were 1.",
         "2. Row 1, columns 4, 5, 6, 7, 8 and 9 would lose 7: link 1 leaves the 7s of box 1 only "
         "in row 1.",
         "3. Row 1, column 6 would be 6: link 2 leaves it only 6.",
         "Then links 2 and 3 leave row 1, column 9 with nothing, so 1 can be removed from row 2, "
         "column 2.",
     },
     {{1, true},
      {2, false},
      {2, false},
      {2, false},
      {2, false},
      {2, false},
      {2, false},
      {3, true}}},
    {"EveryCandidateFitsAFilling", WithoutLastCell(), "", {}, {}},
};

class DynamicForcing : public testing::TestWithParam<DynamicCase> {};

TEST_P(DynamicForcing, RemovesASuppositionThatBranchStepsContradict) {
    const DynamicCase& c = GetParam();
    const GridGeometry geometry({9, 3, 3});
    const Board board = Narrowed(geometry, c.cells);
    const std::optional<Step> step = FindDynamicForcingChain(board);
    if (std::string(c.sentence).empty()) {
        EXPECT_FALSE(step.has_value());
        return;
    }
    ASSERT_TRUE(step.has_value());
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_EQ(hint.Sentence, c.sentence);
    EXPECT_EQ(hint.Walk, c.walk);
    std::vector<std::pair<int, bool>> marks;
    for (const ChainMark& mark : hint.Chain.Marks) {
        marks.emplace_back(mark.Number, mark.On);
    }
    EXPECT_EQ(marks, c.marks);
    EXPECT_TRUE(hint.Chain.Lines.empty());
    // Both chains end where row 1, column 9 is left with nothing.
    EXPECT_EQ(hint.Chain.End, CellAt(SHAPE9, 0, 8));
}

INSTANTIATE_TEST_SUITE_P(Steps, DynamicForcing, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<DynamicCase>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
