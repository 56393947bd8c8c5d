// Unique rectangle type 3 and the hidden unique rectangle, on an empty 9 x 9 grid narrowed by hand
// (cells rRcC, 0-based; sentences count from 1). Every cell not named keeps every value, so only
// the pattern under test exists; the finder is called directly and must give exactly the step
// worked out in the comment.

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

// The cells a step empties, reading order, each checked to lose exactly `values`.
std::vector<int> Emptied(const Step& step, ValueSet values) {
    std::vector<int> cells;
    for (const Elimination& elimination : step.eliminations) {
        EXPECT_EQ(elimination.values, values) << elimination.cell;
        cells.push_back(elimination.cell);
    }
    return cells;
}

struct SubsetCase {
    const char* label;
    std::vector<Narrowing> cells;
    std::vector<int> baseCells; // floor, roof, then the subset's other cells
    int unit;
    std::vector<int> emptied;
    ValueSet removed;
    const char* sentence; // empty: no step
};

void PrintTo(const SubsetCase& c, std::ostream* out) {
    *out << c.label;
}

const SubsetCase SUBSET_CASES[] = {
    // Floor r0c0 and r0c3 (row 0, boxes 0 and 1) {1,2}; roof r1c0 {1,2,5} and r1c3 {1,2,6}. Were
    // neither roof cell 5 or 6, the four would hold only 1 and 2 and could swap them: two answers.
    // So the roof holds 5 or 6, like one cell {5,6} in row 1, and r1c7 {5,6} makes a naked pair
    // with it: 5 and 6 leave the other cells of row 1 (r1c1, r1c2, r1c4, r1c5, r1c6, r1c8).
    {"PairInARow",
     {{0, 0, Set({1, 2})},
      {0, 3, Set({1, 2})},
      {1, 0, Set({1, 2, 5})},
      {1, 3, Set({1, 2, 6})},
      {1, 7, Set({5, 6})}},
     {0, 3, 9, 12, 16},
     1,
     {10, 11, 13, 14, 15, 17},
     Set({5, 6}),
     "Row 1, columns 1 and 4 hold only 1 and 2; to avoid two answers the other two hold 5 or 6, a "
     "pair with row 2, column 8, so 5 and 6 can be removed from the rest of row 2 (unique "
     "rectangle type 3)."},
    // Floor r0c0 and r1c0 (column 0, box 0) {1,2}; roof r0c3 {1,2,5,7} and r1c3 {1,2,5}, sharing
    // column 3 and box 1. The roof holds 5 or 7, and with r0c5 {7,8} and r2c4 {5,8} box 1 has three
    // cells for 5, 7 and 8 (no single cell of column 3 or box 1 pairs with {5,7}, and column 3 has
    // none but open cells): the other cells of box 1 (r0c4, r1c4, r1c5, r2c3, r2c5) lose them.
    {"TripleInABox",
     {{0, 0, Set({1, 2})},
      {1, 0, Set({1, 2})},
      {0, 3, Set({1, 2, 5, 7})},
      {1, 3, Set({1, 2, 5})},
      {0, 5, Set({7, 8})},
      {2, 4, Set({5, 8})}},
     {0, 9, 3, 12, 5, 22},
     19, // box 1: units are the rows, the columns, then the boxes
     {4, 13, 14, 21, 23},
     Set({5, 7, 8}),
     "Column 1, rows 1 and 2 hold only 1 and 2; to avoid two answers the other two hold 5 or 7, a "
     "triple with 2 more cells of box 2, so 5, 7 and 8 can be removed from the rest (unique "
     "rectangle type 3)."},
    // The pair's cell r1c7 holds 5, 6 and 8: with the roof's 5 or 6 that is three values in two
    // cells, no subset; and no other cell of row 1 helps.
    {"NeedsTheSubsetToBeFull",
     {{0, 0, Set({1, 2})},
      {0, 3, Set({1, 2})},
      {1, 0, Set({1, 2, 5})},
      {1, 3, Set({1, 2, 6})},
      {1, 7, Set({5, 6, 8})}},
     {},
     0,
     {},
     0,
     ""},
};

class UniqueRectangleType3 : public testing::TestWithParam<SubsetCase> {};

TEST_P(UniqueRectangleType3, TakesTheRoofAsOneCellOfASubset) {
    const SubsetCase& c = GetParam();
    const Board board = Narrowed(Geometry9(), c.cells);
    const std::optional<Step> step = FindUniqueRectangleType3(board);
    if (std::string(c.sentence).empty()) {
        EXPECT_FALSE(step.has_value());
        return;
    }
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::UniqueRectangleType3);
    EXPECT_EQ(step->baseCells, c.baseCells);
    EXPECT_EQ(step->units, std::vector<int>{c.unit});
    EXPECT_EQ(Emptied(*step, c.removed), c.emptied);
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence, c.sentence);
}

INSTANTIATE_TEST_SUITE_P(Subsets, UniqueRectangleType3, testing::ValuesIn(SUBSET_CASES),
                         [](const testing::TestParamInfo<SubsetCase>& info) {
                             return std::string(info.param.label);
                         });

// r0c0 holds only 1 and 2; the rectangle r0c0, r0c3, r1c0, r1c3 lies in boxes 0 and 1. Row 1 keeps
// 2 only in r1c0 and r1c3, column 3 only in r0c3 and r1c3. Were r1c3 1, row 1's 2 would be r1c0
// and column 3's r0c3; r0c0, seeing both, would be 1, and the four would hold only 1 and 2 in a
// swappable rectangle. So 1 leaves r1c3.
std::vector<Narrowing> Hidden(int keptInColumn3) {
    std::vector<Narrowing> cells = {{0, 0, Set({1, 2})}};
    for (int c = 0; c < 9; ++c) {
        if (c != 0 && c != 3) {
            cells.push_back({1, c, static_cast<ValueSet>(~Set({2}))});
        }
    }
    for (int r = 2; r < 9; ++r) {
        if (r != keptInColumn3) {
            cells.push_back({r, 3, static_cast<ValueSet>(~Set({2}))});
        }
    }
    return cells;
}

TEST(HiddenUniqueRectangle, TwoLinksThroughTheOppositeCorner) {
    const Board board = Narrowed(Geometry9(), Hidden(-1));
    const std::optional<Step> step = FindHiddenUniqueRectangle(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::HiddenUniqueRectangle);
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 3, 9, 12}));
    EXPECT_EQ(step->units, (std::vector<int>{1, 12}));
    EXPECT_EQ(Emptied(*step, Set({1})), std::vector<int>{12});
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_EQ(hint.Sentence,
              "Row 1, column 1 holds only 1 and 2; row 2 and column 4 have 2 only at the corners: "
              "1 in row 2, column 4 would give the rectangle two answers, so it can be removed "
              "(hidden unique rectangle).");
    EXPECT_EQ(hint.Nudge, "Look at row 1, column 1, which can hold only 1 and 2, and the places of "
                          "both around it: this puzzle has only one answer (hidden unique "
                          "rectangle).");
}

// Column 3 keeping 2 in r5c3 too: r1c3 as 1 lets column 3's 2 go to r5c3, and nothing follows.
TEST(HiddenUniqueRectangle, NeedsBothLinesToHoldTheValueOnlyAtCorners) {
    EXPECT_FALSE(FindHiddenUniqueRectangle(Narrowed(Geometry9(), Hidden(5))).has_value());
}

// The same rectangle with box 1 keeping 2 only in r0c3 and r1c3, so that no locked candidates
// come first. Known to have one answer, the hint takes the rectangle; not known to, the open board
// (which has many answers) gives no step at all, logic alone removing nothing from it.
TEST(HiddenUniqueRectangle, TakenOnlyWhenThePuzzleIsKnownToHaveOneAnswer) {
    Board board = Narrowed(Geometry9(), Hidden(-1));
    for (int cell : {4, 5, 22, 23}) {
        board.Remove(cell, ValueBit(2));
    }
    const std::optional<Step> known =
        FindSimplestStep(board, {.repertoire = Repertoire::Full, .uniqueAnswer = true});
    ASSERT_TRUE(known.has_value());
    EXPECT_EQ(known->technique, Technique::HiddenUniqueRectangle);
    EXPECT_FALSE(FindSimplestStep(board, {.repertoire = Repertoire::Full, .uniqueAnswer = false})
                     .has_value());
}

} // namespace
