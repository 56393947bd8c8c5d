// The techniques beyond the classic ones, one position per case worked by hand. Each position is
// an open board (every cell has every value) from which chosen candidates are removed, so only the
// pattern under test exists for its value; the finder is called directly and must give exactly
// the step worked out in the comment. Negative cases take the pattern one cell away from applying.
// Cells are compact indices (row * size + column, 0-based); comments name them rRcC, 0-based, and
// sentences count from 1. Shapes: 9x9 (3x3 boxes), 8x8 (boxes 4 wide, 2 high), 6x6 (3 wide, 2
// high).

#include "game/engine/hints/board.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/step_sentence.h"
#include "tests/game/engine/grid_shapes.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

const GridGeometry& GeometryFor(Shape shape) {
    return GeometryOf({shape.size, shape.acrossBox, shape.downBox});
}

// An open board: nothing placed, every value a candidate everywhere.
Board OpenBoard(Shape shape) {
    return Board(GeometryFor(shape), std::vector<int>(shape.size * shape.size, 0));
}

// `value` stays a candidate of `unit` only in `keep`.
void OnlyIn(Board& board, int unit, int value, const std::vector<int>& keep) {
    for (int cell : board.geometry().unit(unit)) {
        if (std::find(keep.begin(), keep.end(), cell) == keep.end()) {
            board.Remove(cell, ValueBit(value));
        }
    }
}

// The cell keeps exactly `values` as candidates.
void Candidates(Board& board, int cell, std::initializer_list<int> values) {
    ValueSet keep = 0;
    for (int v : values) {
        keep |= ValueBit(v);
    }
    board.Remove(cell, static_cast<ValueSet>(~keep));
}

std::vector<int> RemovedFrom(const Step& step, ValueSet values) {
    std::vector<int> cells;
    for (const Elimination& elimination : step.eliminations) {
        EXPECT_EQ(elimination.values, values);
        cells.push_back(elimination.cell);
    }
    return cells;
}

std::vector<int> ChainCells(const Step& step) {
    std::vector<int> cells;
    for (const ChainLink& link : step.chain) {
        cells.push_back(link.cell);
    }
    return cells;
}

std::vector<bool> ChainOn(const Step& step) {
    std::vector<bool> on;
    for (const ChainLink& link : step.chain) {
        on.push_back(link.on);
    }
    return on;
}

// ---- Cells and lines named ---------------------------------------------------------------------

// 9x9: r0c0 and r1c0 hold only 1 and 2, and column 0 keeps 2 elsewhere only in r5c0 and 1 nowhere
// else. The naked pair of column 0 (columns come before boxes) takes 2 from r5c0 alone, which is
// named as one row of the column.
TEST(NamedCells, OneCellOfALineInTheSingular) {
    Board board = OpenBoard(SHAPE9);
    const GridGeometry& g = board.geometry();
    Candidates(board, 0, {1, 2});
    Candidates(board, 9, {1, 2});
    OnlyIn(board, g.columnUnit(0), 1, {0, 9});
    OnlyIn(board, g.columnUnit(0), 2, {0, 9, 45});
    const std::optional<Step> step = FindSubset(board, 2);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence,
              "Column 1, rows 1 and 2 hold only 1 and 2, so 2 can be removed from the rest of "
              "column 1: row 6 (naked pair).");
}

// ---- Skyscraper and two-string kite -------------------------------------------------------

// 9x9, value 5: row 0 keeps 5 only in r0c0 and r0c4, row 6 only in r6c0 and r6c5. The joints
// r0c0 and r6c0 share column 0, so not both are 5: r0c4 or r6c5 is. The cells with 5 seeing both
// ends are r1c5 and r2c5 (box 1, column 5) and r7c4 and r8c4 (column 4, box 7).
Board Skyscraper9() {
    Board board = OpenBoard(SHAPE9);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.rowUnit(0), 5, {0, 4});
    OnlyIn(board, g.rowUnit(6), 5, {54, 59});
    return board;
}

TEST(Skyscraper, TwoRowsJoinedInAColumn9x9) {
    const Board board = Skyscraper9();
    const std::optional<Step> step = FindSkyscraper(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::Skyscraper);
    EXPECT_EQ(step->baseCells, (std::vector<int>{4, 0, 54, 59}));
    EXPECT_EQ(step->units, (std::vector<int>{0, 6, 9}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(5)), (std::vector<int>{14, 23, 67, 76}));
    EXPECT_EQ(ChainCells(*step), step->baseCells);
    EXPECT_EQ(ChainOn(*step), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence,
              "Row 1 has 5 only in columns 1 and 5, row 7 only in columns 1 and 6; the middle two "
              "share column 1, so one end is 5: 5 can be removed from the 4 shaded cells that see "
              "both ends (skyscraper).");
    // Letters mode names the value as a letter.
    EXPECT_NE(HintOfStep(board, *step, false).Sentence.find(": E can be removed from"),
              std::string::npos);
    // Nor is it a kite: there is no column link.
    EXPECT_FALSE(FindTwoStringKite(board).has_value());
}

// 8x8, value 3, columns as the links: column 0 keeps 3 only in r0c0 and r4c0, column 5 only in
// r0c5 and r5c5. The joints share row 0; the ends r4c0 (box 4: rows 4-5, columns 0-3) and r5c5
// (box 5) lie in one band, so the cells seeing both are r4c4, r4c6, r4c7 (row 4, box 5; r4c5 has
// no 3 left) and r5c1..r5c3 (row 5, box 4; r5c0 has no 3 left).
TEST(Skyscraper, TwoColumnsJoinedInARow8x8) {
    Board board = OpenBoard(SHAPE8);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.columnUnit(0), 3, {0, 32});
    OnlyIn(board, g.columnUnit(5), 3, {5, 45});
    const std::optional<Step> step = FindSkyscraper(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::Skyscraper);
    EXPECT_EQ(step->baseCells, (std::vector<int>{32, 0, 5, 45}));
    EXPECT_EQ(step->units, (std::vector<int>{8, 13, 0}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(3)), (std::vector<int>{36, 38, 39, 41, 42, 43}));
}

// Near misses: the rows' joints in different columns (r0c0, r6c1) see nothing in common; both
// pairs in the same columns are an X-wing, not a skyscraper.
TEST(Skyscraper, NeedsExactlyOneSharedCrossLine) {
    Board apart = OpenBoard(SHAPE9);
    OnlyIn(apart, 0, 5, {0, 4});
    OnlyIn(apart, 6, 5, {55, 59});
    EXPECT_FALSE(FindSkyscraper(apart).has_value());
    EXPECT_FALSE(FindXChain(apart).has_value());
    Board xWing = OpenBoard(SHAPE9);
    OnlyIn(xWing, 0, 5, {0, 4});
    OnlyIn(xWing, 6, 5, {54, 58});
    EXPECT_FALSE(FindSkyscraper(xWing).has_value());
    EXPECT_TRUE(FindFish(xWing, 2).has_value());
}

// 9x9, value 7: row 0 keeps 7 only in r0c1 and r0c7, column 0 only in r2c0 and r6c0. The joints
// r0c1 and r2c0 share box 0, so not both are 7: r0c7 or r6c0 is, and r6c7 (row 6, column 7) sees
// both.
TEST(TwoStringKite, RowAndColumnJoinedInABox9x9) {
    Board board = OpenBoard(SHAPE9);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.rowUnit(0), 7, {1, 7});
    OnlyIn(board, g.columnUnit(0), 7, {18, 54});
    const std::optional<Step> step = FindTwoStringKite(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::TwoStringKite);
    EXPECT_EQ(step->baseCells, (std::vector<int>{7, 1, 18, 54}));
    EXPECT_EQ(step->units, (std::vector<int>{0, 9, 18}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(7)), (std::vector<int>{61}));
    EXPECT_EQ(
        HintOfStep(board, *step, true).Sentence,
        "Row 1 has 7 only in columns 2 and 8, column 1 only in rows 3 and 7; the middle two share "
        "box 1, so one end is 7: 7 can be removed from row 7, column 8 (two-string kite).");
    EXPECT_FALSE(FindSkyscraper(board).has_value());
}

// 6x6 (boxes 3 wide, 2 high), value 2: row 0 keeps 2 only in r0c1 and r0c4, column 0 only in r1c0
// and r4c0. The joints r0c1 and r1c0 share box 0 (rows 0-1, columns 0-2); the ends r0c4 and r4c0
// are outside it, and r4c4 sees both.
TEST(TwoStringKite, RowAndColumnJoinedInABox6x6) {
    Board board = OpenBoard(SHAPE6);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.rowUnit(0), 2, {1, 4});
    OnlyIn(board, g.columnUnit(0), 2, {6, 24});
    const std::optional<Step> step = FindTwoStringKite(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->baseCells, (std::vector<int>{4, 1, 6, 24}));
    EXPECT_EQ(step->units, (std::vector<int>{0, 6, 12}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(2)), (std::vector<int>{28}));
}

// Near miss: column 0 keeps 7 in r3c0 and r6c0, so no joint of the column shares a box with a
// joint of row 0 (r0c1, r0c7): no kite, and no chain of any length joins them.
TEST(TwoStringKite, NeedsTheJointsInOneBox) {
    Board board = OpenBoard(SHAPE9);
    OnlyIn(board, 0, 7, {1, 7});
    OnlyIn(board, 9, 7, {27, 54});
    EXPECT_FALSE(FindTwoStringKite(board).has_value());
    EXPECT_FALSE(FindXChain(board).has_value());
}

// ---- Empty rectangle ---------------------------------------------------------------------------

// 9x9, value 4: box 4 (rows 3-5, columns 3-5) keeps 4 only in r3c3, r3c4 and r5c5, all in row 3 or
// column 5 and in no single line; column 1 keeps 4 only in r3c1 and r7c1. Were r7c5 4, r7c1 would
// not be, so r3c1 would, taking 4 from row 3 of the box, and r7c5 from column 5: box 4 would have
// no
// 4. So r7c5 loses 4, and no other cell: no other line has two places for 4, and no other box is so
// narrowed.
TEST(EmptyRectangle, ABoxAndAColumnLink9x9) {
    Board board = OpenBoard(SHAPE9);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.boxUnit(4), 4, {30, 31, 50});
    OnlyIn(board, g.columnUnit(1), 4, {28, 64});
    const std::optional<Step> step = FindEmptyRectangle(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::EmptyRectangle);
    EXPECT_EQ(RemovedFrom(*step, ValueBit(4)), (std::vector<int>{68}));
    EXPECT_EQ(step->baseCells, (std::vector<int>{30, 31, 50, 28, 64}));
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_EQ(
        hint.Sentence,
        "Box 5 has 4 only in row 4 and column 6, column 2 only in rows 4 and 8: row 8, column "
        "6 as 4 would put column 2's 4 in row 4 and leave box 5 none, so 4 can be removed "
        "from it (empty rectangle).");
    EXPECT_EQ(hint.Nudge, "Look at the 4s in box 5 and column 2: an empty rectangle.");
}

// The same across: box 4 keeps 4 only in r3c3, r4c3 and r5c5 (column 3 and row 5), row 1 only in
// r1c3 and r1c7. Were r5c7 4, r1c7 would not be, so r1c3 would, and box 4 would hold 4 neither in
// column 3 nor in row 5.
TEST(EmptyRectangle, ABoxAndARowLink9x9) {
    Board board = OpenBoard(SHAPE9);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.boxUnit(4), 4, {30, 39, 50});
    OnlyIn(board, g.rowUnit(1), 4, {12, 16});
    const std::optional<Step> step = FindEmptyRectangle(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(RemovedFrom(*step, ValueBit(4)), (std::vector<int>{52}));
    EXPECT_EQ(
        HintOfStep(board, *step, true).Sentence,
        "Box 5 has 4 only in row 6 and column 4, row 2 only in columns 4 and 8: row 6, column "
        "8 as 4 would put row 2's 4 in column 4 and leave box 5 none, so 4 can be removed from "
        "it (empty rectangle).");
}

// Near misses: with box 4 keeping 4 in r3c3, r3c4, r4c5 and r5c5, a link r3c1-r4c1 ends in the
// box's own band, and the cell it would clear, r4c5, is one of the box's own places (were it 4, the
// box would have its 4); a box whose places all lie in one row is locked candidates, not a
// rectangle.
TEST(EmptyRectangle, NeedsTheLinkToReachOutOfTheBoxesBand) {
    Board inBand = OpenBoard(SHAPE9);
    const GridGeometry& g = inBand.geometry();
    OnlyIn(inBand, g.boxUnit(4), 4, {30, 31, 41, 50});
    OnlyIn(inBand, g.columnUnit(1), 4, {28, 37});
    EXPECT_FALSE(FindEmptyRectangle(inBand).has_value());
    Board oneRow = OpenBoard(SHAPE9);
    OnlyIn(oneRow, g.boxUnit(4), 4, {30, 31, 32});
    OnlyIn(oneRow, g.columnUnit(1), 4, {28, 64});
    EXPECT_FALSE(FindEmptyRectangle(oneRow).has_value());
}

// ---- Turbot fish and X-chains ---------------------------------------------------------------

// 9x9, value 4, strong links in rows only: row 0 {r0c0, r0c4}, row 4 {r4c4, r4c8}, row 2 {r2c8,
// r2c1}. Chain: r0c0 not 4 -> r0c4 is 4 -> r4c4 (column 4) is not -> r4c8 is -> r2c8 (column 8)
// is not -> r2c1 is. So r0c0 or r2c1 is 4, and r1c0, r1c1, r1c2 (box 0) lose 4. The shorter
// pieces have no target: r0c0/r4c8 and r4c4/r2c1 lie in different bands and stacks, and the
// cells where their row and column cross have no 4 (so rows 0/4 and 4/2 are skyscrapers that
// remove nothing).
Board XChain9() {
    Board board = OpenBoard(SHAPE9);
    OnlyIn(board, 0, 4, {0, 4});
    OnlyIn(board, 4, 4, {40, 44});
    OnlyIn(board, 2, 4, {19, 26});
    return board;
}

TEST(XChain, ThreeStrongLinks9x9) {
    const Board board = XChain9();
    EXPECT_FALSE(FindSkyscraper(board).has_value());
    EXPECT_FALSE(FindTwoStringKite(board).has_value());
    const std::optional<Step> step = FindXChain(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::XChain);
    EXPECT_EQ(ChainCells(*step), (std::vector<int>{0, 4, 40, 44, 26, 19}));
    EXPECT_EQ(ChainOn(*step), (std::vector<bool>{false, true, false, true, false, true}));
    EXPECT_EQ(step->baseCells, ChainCells(*step));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(4)), (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(
        HintOfStep(board, *step, true).Sentence,
        "If row 1, column 1 were not 4, 5 links would put 4 in row 3, column 2; so one of the two "
        "is 4, and 4 can be removed from the 3 shaded cells that see both ends (X-chain).");
}

// Near miss: the last link ends in r2c6 instead of r2c1; r0c0 and r2c6 share only their band,
// whose rows 0 and 2 have no other 4, so nothing sees both ends.
TEST(XChain, NeedsACellSeeingBothEnds) {
    Board board = OpenBoard(SHAPE9);
    OnlyIn(board, 0, 4, {0, 4});
    OnlyIn(board, 4, 4, {40, 44});
    OnlyIn(board, 2, 4, {24, 26});
    EXPECT_FALSE(FindXChain(board).has_value());
}

// 6x6, value 1: box 0 (rows 0-1, columns 0-2) keeps 1 only in r0c0 and r1c2, column 5 only in
// r1c5 and r4c5. r0c0 not 1 -> r1c2 is -> r1c5 (row 1) is not -> r4c5 is: r0c0 or r4c5 is 1, and
// r4c0 sees both (r0c5 would too, but has no 1). A box link: neither skyscraper nor kite.
TEST(XChain, TurbotFishThroughABox6x6) {
    Board board = OpenBoard(SHAPE6);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.boxUnit(0), 1, {0, 8});
    OnlyIn(board, g.columnUnit(5), 1, {11, 29});
    EXPECT_FALSE(FindSkyscraper(board).has_value());
    EXPECT_FALSE(FindTwoStringKite(board).has_value());
    const std::optional<Step> step = FindXChain(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::TurbotFish);
    EXPECT_EQ(ChainCells(*step), (std::vector<int>{0, 8, 11, 29}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(1)), (std::vector<int>{24}));
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence,
              "If row 1, column 1 were not 1, 3 links would put 1 in row 5, column 6; so one of "
              "the two is 1, and 1 can be removed from row 5, column 1 (turbot fish).");
}

// ---- Simple colouring -------------------------------------------------------------------------

// 9x9, value 6: row 0 {r0c0, r0c7}, column 7 {r0c7, r5c7}, row 5 {r5c7, r5c1}, column 1 {r5c1,
// r1c1}. Colouring along the links: r0c0, r5c7, r1c1 one colour, r0c7, r5c1 the other. r0c0 and
// r1c1 share box 0, so their colour is not 6: r0c0, r1c1 and r5c7 lose 6 (colour wrap).
TEST(SimpleColouring, ColourWrap9x9) {
    Board board = OpenBoard(SHAPE9);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.rowUnit(0), 6, {0, 7});
    OnlyIn(board, g.columnUnit(7), 6, {7, 52});
    OnlyIn(board, g.rowUnit(5), 6, {52, 46});
    OnlyIn(board, g.columnUnit(1), 6, {46, 10});
    const std::optional<Step> step = FindSimpleColouring(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::SimpleColouring);
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 10, 52, 7, 46}));
    EXPECT_EQ(ChainOn(*step), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(step->units, (std::vector<int>{18}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(6)), (std::vector<int>{0, 10, 52}));
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence,
              "Units holding 6 in only two cells join 5 cells in two alternating colours, one all "
              "6s; two cells of one colour share box 1, so that colour holds no 6 and 6 can be "
              "removed from the 3 shaded cells that are of that colour (simple colouring).");
}

// 8x8, value 2: row 0 {r0c0, r0c5}, column 5 {r0c5, r3c5}, row 3 {r3c5, r3c2}. Colours: r0c0 and
// r3c5 against r0c5 and r3c2. r1c2 sees r0c0 (box 0: rows 0-1, columns 0-3) and r3c2 (column 2);
// r2c0 sees r0c0 (column 0) and r3c2 (box 2: rows 2-3, columns 0-3): one of them sees the true
// colour, so both lose 2 (colour trap).
Board Trap8() {
    Board board = OpenBoard(SHAPE8);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.rowUnit(0), 2, {0, 5});
    OnlyIn(board, g.columnUnit(5), 2, {5, 29});
    OnlyIn(board, g.rowUnit(3), 2, {29, 26});
    return board;
}

TEST(SimpleColouring, ColourTrap8x8) {
    const Board board = Trap8();
    const std::optional<Step> step = FindSimpleColouring(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 29, 5, 26}));
    EXPECT_TRUE(step->units.empty());
    EXPECT_EQ(RemovedFrom(*step, ValueBit(2)), (std::vector<int>{10, 16}));
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence,
              "Units holding 2 in only two cells join 4 cells in two alternating colours, one all "
              "2s; every cell that loses 2 sees a cell of each colour, so 2 can be removed from "
              "row 2, column 3 and row 3, column 1 (simple colouring).");
}

// Near miss: without the row 3 link the cluster is r0c0, r0c5, r3c5; the only cells seeing both
// colours lie in row 0 or column 5, which hold no other 2.
TEST(SimpleColouring, NeedsACellSeeingBothColours) {
    Board board = OpenBoard(SHAPE8);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.rowUnit(0), 2, {0, 5});
    OnlyIn(board, g.columnUnit(5), 2, {5, 29});
    EXPECT_FALSE(FindSimpleColouring(board).has_value());
}

// ---- 3D Medusa ---------------------------------------------------------------------------------

// 9x9: r0c0 {1,2}; row 0 keeps 1 only in r0c0 and r0c5, column 5 only in r0c5 and r4c5; r4c5 is
// {1,3}; column 0 keeps 2 only in r0c0 and r4c0, row 4 keeps 3 only in r4c0 and r4c5. Coloured from
// r0c0's 1 (the first colour): r0c0's 2, r0c5's 1 and r4c5's 3 the second; r4c0's 2, r4c5's 1 and
// r4c0's 3 the first. r4c0 would hold two values of the first colour, so that colour is false:
// 1 leaves r0c0 and r4c5, 2 and 3 leave r4c0 (colour wrap in a cell). Simple colouring on 1 alone
// (r0c0, r0c5, r4c5) finds no cell seeing both its colours.
TEST(Medusa, ColourWrapInACell9x9) {
    Board board = OpenBoard(SHAPE9);
    const GridGeometry& g = board.geometry();
    Candidates(board, 0, {1, 2});
    OnlyIn(board, g.rowUnit(0), 1, {0, 5});
    OnlyIn(board, g.columnUnit(5), 1, {5, 41});
    Candidates(board, 41, {1, 3});
    OnlyIn(board, g.columnUnit(0), 2, {0, 36});
    OnlyIn(board, g.rowUnit(4), 3, {36, 41});
    EXPECT_FALSE(FindSimpleColouring(board).has_value());
    const std::optional<Step> step = FindMedusa(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::Medusa);
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 5, 36, 41}));
    EXPECT_EQ(ChainCells(*step), (std::vector<int>{0, 0, 5, 36, 41, 41, 36}));
    EXPECT_EQ(ChainOn(*step), (std::vector<bool>{true, false, false, true, true, false, true}));
    ASSERT_EQ(step->eliminations.size(), 3u);
    EXPECT_EQ(step->eliminations[0].cell, 0);
    EXPECT_EQ(step->eliminations[0].values, ValueBit(1));
    EXPECT_EQ(step->eliminations[1].cell, 36);
    EXPECT_EQ(step->eliminations[1].values, ValueBit(2) | ValueBit(3));
    EXPECT_EQ(step->eliminations[2].cell, 41);
    EXPECT_EQ(step->eliminations[2].values, ValueBit(1));
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_EQ(hint.Sentence,
              "Two-candidate cells and two-place units join 7 candidates in two colours, one all "
              "true; two of one colour share row 5, column 1, so that colour's 4 candidates can be "
              "removed (3D Medusa).");
    EXPECT_EQ(hint.Walk, (std::vector<std::string>{
                             "1. Suppose row 1, column 1 were 1.",
                             "2. Row 1, column 1 would not be 2: it would be 1.",
                             "3. Row 1, column 6 would not be 1: it shares row 1 with row 1, "
                             "column 1.",
                             "4. Row 5, column 1 would be 2: the only other place for 2 in column "
                             "1.",
                             "5. Row 5, column 6 would be 1: the only other place for 1 in column "
                             "6.",
                             "6. Row 5, column 6 would not be 3: it would be 1.",
                             "7. Row 5, column 1 would be 3: the only other place for 3 in row 5.",
                             "The candidates that would be true hold together, or those that would "
                             "not be do; two of one colour share row 5, column 1, so that colour "
                             "is false: 1 can be removed from row 1, column 1, 2 and 3 from row 5, "
                             "column 1 and 1 from row 5, column 6.",
                         }));
    ASSERT_EQ(hint.Chain.Marks.size(), 7u);
    EXPECT_EQ(hint.Chain.Lines.size(), 6u);
}

// 9x9: r0c0 {1,2}, r0c4 {2,3} and r5c0 {1,3}; row 0 keeps 2 only in r0c0 and r0c4, column 0 keeps 1
// only in r0c0 and r5c0, column 4 keeps 3 only in r0c4 and r5c4. Coloured from r0c0's 1: r0c4's 2,
// r5c0's 3 and r5c4's 3 share its colour; r0c0's 2, r5c0's 1 and r0c4's 3 have the other. Two 3s
// of the first colour share row 5, so that colour is false: 1 leaves r0c0, 2 leaves r0c4 and 3
// leaves r5c0 and r5c4 (colour wrap in a unit). Each single value has two places linked at most.
TEST(Medusa, ColourWrapInAUnit9x9) {
    Board board = OpenBoard(SHAPE9);
    const GridGeometry& g = board.geometry();
    Candidates(board, 0, {1, 2});
    Candidates(board, 4, {2, 3});
    Candidates(board, 45, {1, 3});
    OnlyIn(board, g.rowUnit(0), 2, {0, 4});
    OnlyIn(board, g.columnUnit(0), 1, {0, 45});
    OnlyIn(board, g.columnUnit(4), 3, {4, 49});
    EXPECT_FALSE(FindSimpleColouring(board).has_value());
    const std::optional<Step> step = FindMedusa(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 4, 45, 49}));
    EXPECT_EQ(ChainOn(*step), (std::vector<bool>{true, false, false, true, true, false, true}));
    EXPECT_EQ(step->units, (std::vector<int>{5}));
    ASSERT_EQ(step->eliminations.size(), 4u);
    const ValueSet lost[] = {ValueBit(1), ValueBit(2), ValueBit(3), ValueBit(3)};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(step->eliminations[i].cell, step->baseCells[i]);
        EXPECT_EQ(step->eliminations[i].values, lost[i]);
    }
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence,
              "Two-candidate cells and two-place units join 7 candidates in two colours, one all "
              "true; two 3s of one colour share row 6, so that colour's 4 candidates can be "
              "removed (3D Medusa).");
}

// 9x9: r0c0 {1,2} and r0c4 {2,3}; row 0 keeps 2 only in r0c0 and r0c4, column 4 keeps 3 only in
// r0c4 and r6c4, row 6 keeps 3 only in r6c4 and r6c0. Coloured from r0c0's 1: r0c4's 2 and r6c4's
// 3 share its colour; r0c0's 2, r0c4's 3 and r6c0's 3 have the other. Were the first colour true,
// r0c0 would be 1 and r6c0 (column 0) not 1; were the second, r6c0 would be 3. Either way r6c0 is
// not 1 (colour trap). On 3 alone the cluster r0c4, r6c4, r6c0 has no cell seeing both colours.
TEST(Medusa, ColourTrapAcrossValues9x9) {
    Board board = OpenBoard(SHAPE9);
    const GridGeometry& g = board.geometry();
    Candidates(board, 0, {1, 2});
    Candidates(board, 4, {2, 3});
    OnlyIn(board, g.rowUnit(0), 2, {0, 4});
    OnlyIn(board, g.columnUnit(4), 3, {4, 58});
    OnlyIn(board, g.rowUnit(6), 3, {54, 58});
    EXPECT_FALSE(FindSimpleColouring(board).has_value());
    const std::optional<Step> step = FindMedusa(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 4, 54, 58}));
    EXPECT_EQ(ChainOn(*step), (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_TRUE(step->units.empty());
    EXPECT_EQ(RemovedFrom(*step, ValueBit(1)), (std::vector<int>{54}));
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence,
              "Two-candidate cells and two-place units join 6 candidates in two colours, one all "
              "true; each colour rules out what goes, so 1 can be removed from row 7, column 1 (3D "
              "Medusa).");
}

// The colour wrap of simple colouring (one value, 6, in five cells): a cluster of one value is
// left to simple colouring.
TEST(Medusa, LeavesClustersOfOneValue) {
    Board board = OpenBoard(SHAPE9);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.rowUnit(0), 6, {0, 7});
    OnlyIn(board, g.columnUnit(7), 6, {7, 52});
    OnlyIn(board, g.rowUnit(5), 6, {52, 46});
    OnlyIn(board, g.columnUnit(1), 6, {46, 10});
    ASSERT_TRUE(FindSimpleColouring(board).has_value());
    EXPECT_FALSE(FindMedusa(board).has_value());
}

// ---- XYZ-wing, W-wing, XY-chain -----------------------------------------------------------

// 9x9: pivot r0c0 {1,2,7}, pincers r0c5 {2,7} (row 0) and r1c1 {1,7} (box 0). One of the three
// is 7; r0c1 and r0c2 see all three (row 0 and box 0) and lose 7.
TEST(XYZWing, PivotAndPincers9x9) {
    Board board = OpenBoard(SHAPE9);
    Candidates(board, 0, {1, 2, 7});
    Candidates(board, 5, {2, 7});
    Candidates(board, 10, {1, 7});
    const std::optional<Step> step = FindXYZWing(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::XYZWing);
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(7)), (std::vector<int>{1, 2}));
    EXPECT_EQ(
        HintOfStep(board, *step, true).Sentence,
        "Row 1, column 1 is 1, 2 or 7, row 1, column 6 is 2 or 7 and row 2, column 2 is 1 or 7: "
        "one of the three is 7, so 7 can be removed from row 1, columns 2 and 3 (XYZ-wing).");
    EXPECT_FALSE(FindXYWing(board).has_value());
}

// 8x8: pivot r0c1 {3,5,8}, pincers r0c6 {5,8} (row 0) and r1c3 {3,8} (box 0: rows 0-1, columns
// 0-3). r0c0, r0c2 and r0c3 see all three and lose 8.
TEST(XYZWing, PivotAndPincers8x8) {
    Board board = OpenBoard(SHAPE8);
    Candidates(board, 1, {3, 5, 8});
    Candidates(board, 6, {5, 8});
    Candidates(board, 11, {3, 8});
    const std::optional<Step> step = FindXYZWing(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->baseCells, (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(8)), (std::vector<int>{0, 2, 3}));
}

// Near miss: the {2,7} pincer moved to r1c5, which does not see the pivot r0c0.
TEST(XYZWing, NeedsBothPincersToSeeThePivot) {
    Board board = OpenBoard(SHAPE9);
    Candidates(board, 0, {1, 2, 7});
    Candidates(board, 14, {2, 7});
    Candidates(board, 10, {1, 7});
    EXPECT_FALSE(FindXYZWing(board).has_value());
}

// 9x9: r0c0 and r4c5 can only be 4 or 9 and do not see each other; column 3 holds 4 only in r0c3
// (sees r0c0) and r4c3 (sees r4c5). Were neither 9, both would be 4 and column 3 would lose both
// places. So one is 9: r0c5 and r4c0 see both and lose 9.
TEST(WWing, PairsJoinedByAColumnLink9x9) {
    Board board = OpenBoard(SHAPE9);
    Candidates(board, 0, {4, 9});
    Candidates(board, 41, {4, 9});
    OnlyIn(board, 9 + 3, 4, {3, 39});
    const std::optional<Step> step = FindWWing(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::WWing);
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 41, 3, 39}));
    EXPECT_EQ(step->units, (std::vector<int>{12}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(9)), (std::vector<int>{5, 36}));
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence,
              "Row 1, column 1 and row 5, column 6 are 4 or 9; column 4 has 4 only in rows 1 and "
              "5, one seen by each, so one is 9: 9 can be removed from row 1, column 6 and row 5, "
              "column 1 (W-wing).");
}

// 6x6: r0c0 and r3c4 can only be 1 or 2 (boxes 0 and 3: no common unit); row 5 holds 1 only in
// r5c0 (column 0) and r5c4 (column 4). r0c4 and r3c0 see both pairs and lose 2.
TEST(WWing, PairsJoinedByARowLink6x6) {
    Board board = OpenBoard(SHAPE6);
    Candidates(board, 0, {1, 2});
    Candidates(board, 22, {1, 2});
    OnlyIn(board, 5, 1, {30, 34});
    const std::optional<Step> step = FindWWing(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 22, 30, 34}));
    EXPECT_EQ(step->units, (std::vector<int>{5}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(2)), (std::vector<int>{4, 18}));
}

// Near miss: row 5 holds 1 only in r5c0 and r5c5; r5c5 does not see r3c4.
TEST(WWing, NeedsTheLinkToSeeBothPairs) {
    Board board = OpenBoard(SHAPE6);
    Candidates(board, 0, {1, 2});
    Candidates(board, 22, {1, 2});
    OnlyIn(board, 5, 1, {30, 35});
    EXPECT_FALSE(FindWWing(board).has_value());
}

// 9x9: r0c0 {1,2}, r0c4 {2,3}, r4c4 {3,4}, r4c1 {4,1}, each seeing the next. If r0c0 is not 1 it
// is 2, so r0c4 is 3, r4c4 is 4 and r4c1 is 1: r0c0 or r4c1 is 1. Cells seeing both lose 1: r0c1
// (row 0), r1c1 and r2c1 (box 0, column 1), r3c0 and r5c0 (box 3, column 0), r4c0 (row 4). No
// three of the cells make a chain: r0c0 and r4c1 do not see each other.
TEST(XYChain, FourCells9x9) {
    Board board = OpenBoard(SHAPE9);
    Candidates(board, 0, {1, 2});
    Candidates(board, 4, {2, 3});
    Candidates(board, 40, {3, 4});
    Candidates(board, 37, {1, 4});
    const std::optional<Step> step = FindXYChain(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::XYChain);
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 4, 40, 37}));
    EXPECT_EQ(ChainCells(*step), (std::vector<int>{0, 0, 4, 4, 40, 40, 37, 37}));
    std::vector<int> values;
    for (const ChainLink& link : step->chain) {
        values.push_back(link.value);
    }
    EXPECT_EQ(values, (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 1}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(1)), (std::vector<int>{1, 10, 19, 27, 36, 45}));
    EXPECT_EQ(
        HintOfStep(board, *step, true).Sentence,
        "If row 1, column 1 were not 1, 7 links would put 1 in row 5, column 2; so one of the two "
        "is 1, and 1 can be removed from the 6 shaded cells that see both ends (XY-chain).");
    EXPECT_FALSE(FindXYWing(board).has_value());
}

// 6x6: the same chain r0c0 {1,2}, r0c4 {2,3}, r3c4 {3,4}, r3c1 {4,1}. Cells seeing r0c0 and r3c1
// lose 1: r0c1 (row 0), r1c1 (box 0: rows 0-1, columns 0-2), r2c0 (box 2: rows 2-3, columns 0-2)
// and r3c0 (row 3).
TEST(XYChain, FourCells6x6) {
    Board board = OpenBoard(SHAPE6);
    Candidates(board, 0, {1, 2});
    Candidates(board, 4, {2, 3});
    Candidates(board, 22, {3, 4});
    Candidates(board, 19, {1, 4});
    const std::optional<Step> step = FindXYChain(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 4, 22, 19}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(1)), (std::vector<int>{1, 7, 12, 18}));
}

// Near miss: the last cell is {4,5}, so the chain ends on 5, not on the 1 it started from.
TEST(XYChain, NeedsTheChainToEndOnItsFirstValue) {
    Board board = OpenBoard(SHAPE9);
    Candidates(board, 0, {1, 2});
    Candidates(board, 4, {2, 3});
    Candidates(board, 40, {3, 4});
    Candidates(board, 37, {4, 5});
    EXPECT_FALSE(FindXYChain(board).has_value());
}

// ---- Finned X-wing and finned swordfish ---------------------------------------------------

// 9x9, value 3: row 1 keeps 3 in r1c2, r1c7 and the fin r1c8 (box 2, with r1c7); row 5 in r5c2
// and r5c7. Without the fin, rows 1 and 5 are an X-wing on columns 2 and 7; with it, r1c8 is 3.
// Either way the cells of columns 2 and 7 outside rows 1 and 5 that see the fin lose 3: r0c7 and
// r2c7.
Board FinnedXWing9(std::vector<int> row1) {
    Board board = OpenBoard(SHAPE9);
    OnlyIn(board, 1, 3, row1);
    OnlyIn(board, 5, 3, {47, 52});
    return board;
}

TEST(FinnedFish, FinnedXWing9x9) {
    const Board board = FinnedXWing9({11, 16, 17});
    const std::optional<Step> step = FindFinnedFish(board, 2);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::FinnedXWing);
    EXPECT_EQ(step->baseCells, (std::vector<int>{11, 16, 17, 47, 52}));
    EXPECT_EQ(step->units, (std::vector<int>{1, 5, 11, 16}));
    EXPECT_EQ(ChainCells(*step), (std::vector<int>{17}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(3)), (std::vector<int>{7, 25}));
    EXPECT_EQ(
        HintOfStep(board, *step, true).Sentence,
        "Rows 2 and 6 have 3 only in columns 3 and 8 and the fin, row 2, column 9: the fin is 3 or "
        "this is an X-wing, so 3 can be removed from column 8, rows 1 and 3 (finned X-wing).");
    EXPECT_FALSE(FindFish(board, 2).has_value());
}

// Near miss: a second fin r5c0 in box 3 besides r1c8 in box 2. No choice of two columns leaves the
// fins in one box, so nothing goes (r0c7 and r2c7 see r1c8 but not r5c0).
TEST(FinnedFish, NeedsTheFinsInOneBox) {
    Board board = OpenBoard(SHAPE9);
    OnlyIn(board, 1, 3, {11, 16, 17});
    OnlyIn(board, 5, 3, {45, 47, 52});
    EXPECT_FALSE(FindFinnedFish(board, 2).has_value());
    // A fin in box 1 (r1c5) sees no cell of columns 2 and 7 outside rows 1 and 5.
    EXPECT_FALSE(FindFinnedFish(FinnedXWing9({11, 14, 16}), 2).has_value());
}

// 9x9, value 8: rows 0 {c1, c4}, 4 {c4, c6} and 7 {c1, c6, fin c8}. Without the fin r7c8 (box 8)
// a swordfish on columns 1, 4 and 6; with it, r7c8 is 8. r6c6 and r8c6 (column 6, box 8) lose 8.
TEST(FinnedFish, FinnedSwordfish9x9) {
    Board board = OpenBoard(SHAPE9);
    OnlyIn(board, 0, 8, {1, 4});
    OnlyIn(board, 4, 8, {40, 42});
    OnlyIn(board, 7, 8, {64, 69, 71});
    const std::optional<Step> step = FindFinnedFish(board, 3);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::FinnedSwordfish);
    EXPECT_EQ(step->baseCells, (std::vector<int>{1, 4, 40, 42, 64, 69, 71}));
    EXPECT_EQ(step->units, (std::vector<int>{0, 4, 7, 10, 13, 15}));
    EXPECT_EQ(ChainCells(*step), (std::vector<int>{71}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(8)), (std::vector<int>{60, 78}));
}

// 8x8, value 5, columns as base lines: column 1 keeps 5 in r2c1, r6c1 and the fin r3c1 (box 2:
// rows 2-3, columns 0-3); column 6 in r2c6 and r6c6. Rows 2 and 6 are the cross lines; the cells
// of row 2 in box 2 outside columns 1 and 6 see the fin: r2c0, r2c2, r2c3 lose 5.
TEST(FinnedFish, FinnedXWingInColumns8x8) {
    Board board = OpenBoard(SHAPE8);
    const GridGeometry& g = board.geometry();
    OnlyIn(board, g.columnUnit(1), 5, {17, 25, 49});
    OnlyIn(board, g.columnUnit(6), 5, {22, 54});
    const std::optional<Step> step = FindFinnedFish(board, 2);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::FinnedXWing);
    EXPECT_EQ(step->baseCells, (std::vector<int>{17, 25, 49, 22, 54}));
    EXPECT_EQ(step->units, (std::vector<int>{9, 14, 2, 6}));
    EXPECT_EQ(ChainCells(*step), (std::vector<int>{25}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(5)), (std::vector<int>{16, 18, 19}));
}

// 9x9, value 4, rows as base lines: row 0 keeps 4 in c0 and c3, row 2 in c3 and c6, row 4 in c0
// and c8, row 7 in c8 and the fin c7 (box 8), and in c6 too unless the fish is sashimi. Without
// the fin the four rows hold 4 only in columns 0, 3, 6 and 8, a jellyfish whose 4s fill those
// columns (sashimi: row 7 takes c8, so row 4 c0, row 0 c3 and row 2 c6); with it r7c7 is 4. Either
// way the cells of those columns outside the four rows that see r7c7 lose 4: r6c6, r6c8, r8c6 and
// r8c8. Column 7 as a cross line instead of 8 leaves fins r4c8 (box 5) and r7c8 (box 8), in two
// boxes.
struct JellyfishCase {
    const char* label;
    std::vector<int> row7;
    std::vector<int> baseCells;
};

TEST(FinnedFish, FinnedAndSashimiJellyfish9x9) {
    const JellyfishCase cases[] = {
        {"finned", {69, 70, 71}, {0, 3, 21, 24, 36, 44, 69, 70, 71}},
        {"sashimi", {70, 71}, {0, 3, 21, 24, 36, 44, 70, 71}},
    };
    for (const JellyfishCase& c : cases) {
        Board board = OpenBoard(SHAPE9);
        OnlyIn(board, 0, 4, {0, 3});
        OnlyIn(board, 2, 4, {21, 24});
        OnlyIn(board, 4, 4, {36, 44});
        OnlyIn(board, 7, 4, c.row7);
        const std::optional<Step> step = FindFinnedFish(board, 4);
        ASSERT_TRUE(step.has_value()) << c.label;
        EXPECT_EQ(step->technique, Technique::FinnedJellyfish) << c.label;
        EXPECT_EQ(step->baseCells, c.baseCells) << c.label;
        EXPECT_EQ(step->units, (std::vector<int>{0, 2, 4, 7, 9, 12, 15, 17})) << c.label;
        EXPECT_EQ(ChainCells(*step), (std::vector<int>{70})) << c.label;
        EXPECT_EQ(RemovedFrom(*step, ValueBit(4)), (std::vector<int>{60, 62, 78, 80})) << c.label;
        const Hint hint = HintOfStep(board, *step, true);
        EXPECT_EQ(
            hint.Sentence,
            "Rows 1, 3, 5 and 8 have 4 only in columns 1, 4, 7 and 9 and the fin in box 9: "
            "the fin is 4 or this is a jellyfish, so 4 can be removed from the 4 shaded cells "
            "that see the fin (finned jellyfish).")
            << c.label;
        EXPECT_EQ(hint.Nudge, "Look at the 4s in rows 1, 3, 5 and 8: a finned jellyfish.")
            << c.label;
    }
}

// 9x9. r0c0 {1,2,4}, r0c1 {2,4}, r4c0 {1,2}; every other cell open. Almost locked sets, smallest
// first: r0c1 {2,4} and r4c0 {1,2} (one cell, two values), then r0c0 with r0c1 (row 0, {1,2,4}) and
// r0c0 with r4c0 (column 0, {1,2,4}). The first pair that works: r0c1 with column 0's set, whose
// only 4 (r0c0) sees r0c1's. Were r0c1 not 4 it would be 2; were it 4, r0c0 would not be, and
// r0c0 and r4c0 would hold 1 and 2. Either way 2 is in r0c1, r0c0 or r4c0, and r1c0 and r2c0 see
// all three. No XY-chain or chain of single cells makes this: r0c0 has three values.
Board AlsXz9() {
    Board board = OpenBoard(SHAPE9);
    Candidates(board, 0, {1, 2, 4});
    Candidates(board, 1, {2, 4});
    Candidates(board, 36, {1, 2});
    return board;
}

TEST(AlsXz, TwoSetsJoinedByAValueOnlyOneCanHold9x9) {
    const Board board = AlsXz9();
    EXPECT_FALSE(FindXYChain(board).has_value());
    const std::optional<Step> step = FindAlsXz(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::AlsXz);
    EXPECT_EQ(step->baseCells, (std::vector<int>{1, 0, 36}));
    EXPECT_EQ(step->setSizes, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(step->units, (std::vector<int>{0, 9}));
    EXPECT_EQ(RemovedFrom(*step, ValueBit(2)), (std::vector<int>{9, 18}));
    EXPECT_EQ(
        HintOfStep(board, *step, true).Sentence,
        "Row 1, column 2 holds only 2 and 4, column 1, rows 1 and 5 only 1, 2 and 4; their 4s see "
        "each other, so one holds 2: 2 can be removed from column 1, rows 2 and 3 (ALS-XZ).");
}

// Near misses, each one cell away from the step: r4c0's set moved to r4c1, where its 1 no longer
// sees r0c0's and its 2 sees r0c1's but not r0c0's; and r0c1 given a third value, so that row 0's
// pair holds four values and r0c1 alone three.
TEST(AlsXz, NeedsAValueWhosePlacesAllSeeEachOther) {
    Board moved = OpenBoard(SHAPE9);
    Candidates(moved, 0, {1, 2, 4});
    Candidates(moved, 1, {2, 4});
    Candidates(moved, 37, {1, 2});
    EXPECT_FALSE(FindAlsXz(moved).has_value());
    Board wide = OpenBoard(SHAPE9);
    Candidates(wide, 0, {1, 2, 4});
    Candidates(wide, 1, {2, 4, 5});
    Candidates(wide, 36, {1, 2});
    EXPECT_FALSE(FindAlsXz(wide).has_value());
}

// Two sets of five cells in all are not told: their sentence would not fit three lines under the
// grid. 9x9: row 1's r0c1 {2,5} and r0c2 {4,5} hold only 2, 4 and 5; column 1's r0c0 {1,2,4},
// r4c0 {1,3} and r7c0 {2,3} only 1 to 4. Their 4s (r0c2, r0c0) see each other, and every 2 of the
// five (r0c1, r0c0, r7c0) is seen by r1c0 and r2c0: an ALS-XZ removing 2 there. Every smaller
// pair fails: the single cells share no value whose places all see each other but 5 and 3, with
// nothing left over; r0c2 with column 1's three sees only its 4; r4c0 with row 1's three only
// its 1; the pairs {r0c1, r0c2} and {r4c0, r7c0} share only a 2 that is not seen across.
TEST(AlsXz, LeavesPairsOfMoreThanFourCells) {
    Board board = OpenBoard(SHAPE9);
    Candidates(board, 0, {1, 2, 4});
    Candidates(board, 1, {2, 5});
    Candidates(board, 2, {4, 5});
    Candidates(board, 36, {1, 3});
    Candidates(board, 63, {2, 3});
    EXPECT_FALSE(FindAlsXz(board).has_value());
}

} // namespace
