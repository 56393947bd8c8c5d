// The techniques tried last: unique rectangles and BUG+1 (only when the answer is known to be
// unique), alternating inference chains and the forcing steps. Each grid is a puzzle of our own
// making (a random full grid with clues taken away while it kept one answer) filled by singles up
// to its first harder step; candidates come from the filled cells. Each case says how its step
// follows, worked by hand on the candidates (listed as r0c0, 0-based; the sentences count from 1).

#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/hint.h"
#include "game/engine/hints/technique_table.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/step_sentence.h"
#include "tests/game/engine/hint_grid.h"
#include "tests/game/engine/narrowed_board.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

struct LateCase {
    const char* label;
    Shape shape;
    const char* cells;
    const char* solution; // empty: no stored answer, so nothing may rest on uniqueness
    const char* sentence;
    // The technique's own finder: simpler chains and wings, tried before it, may also apply to
    // the position.
    std::optional<Step> (*find)(const Board&);
};

void PrintTo(const LateCase& c, std::ostream* out) {
    *out << c.label;
}

const char* const UR9_CELLS =
    "745382.6...1479.8.9821563...5674..3...926..5...85936....381.79.51493782689762..13";

const LateCase LATE_CASES[] = {
    // r2c7, r2c8 and r5c7 are {4,7}, r5c8 {1,2,4,7}: rows 2 and 5, columns 7 and 8, boxes 2 and
    // 5. Were r5c8 4 or 7, the four cells could swap 4 and 7.
    {"UniqueRectangle9", SHAPE9, UR9_CELLS,
     "745382169631479285982156347156748932379261458428593671263815794514937826897624513",
     "Row 3, columns 8 and 9 and row 6, column 8 hold only 4 and 7; with either in row 6, column "
     "9, "
     "the four cells in two boxes allow two answers: both can be removed from it (unique "
     "rectangle).",
     FindUniqueRectangle},
    // Boxes 4 wide, 2 high: r0c3, r0c6 and r1c6 are {2,6}, r1c3 {2,6,7}; rows 0 and 1 lie in
    // one band, columns 3 and 6 in two stacks, so the rectangle covers two boxes.
    {"UniqueRectangle8", SHAPE8, "351.74.84...13.57...5612612587345...387117382546245.618.8..1425.",
     "3512746848671325738456126125873452463871173825462453618786714253",
     "Row 1, columns 4 and 7 and row 2, column 7 hold only 2 and 6; with either in row 2, column "
     "4, "
     "the four cells in two boxes allow two answers: both can be removed from it (unique "
     "rectangle).",
     FindUniqueRectangle},
    // The rectangle's grid without a stored answer: no unique rectangle. The chain instead: r4c0
    // {1,3,4} not 4 leaves column 0 only r5c0 {1,2,4} for 4; then r5c0 is not 1, so row 5 has 1
    // only in r5c8 {1,2,4,7}; that sees r4c6 {1,4} (box 5), which is then 4. r4c8 {1,4,7,8} sees
    // r4c0 and r4c6 in row 4, and one of them is 4.
    {"AlternatingChain9", SHAPE9, UR9_CELLS, "",
     "If row 5, column 1 were not 4, 5 links would put 4 in row 5, column 7; so one of the two is "
     "4, and 4 can be removed from row 5, column 9 (alternating inference chain).",
     FindAlternatingChain},
    // Boxes 3 wide, 2 high. Row 2 has 4 only in r2c2 {4,6} and r2c4 {4,5,6}; r3c3 {4,6} sees r2c4
    // (box 3); column 3 has 4 only in r3c3 and r5c3 {4,6}. So r2c2 or r5c3 is 4, and r5c2 {4,6}
    // sees both.
    {"AlternatingChain6", SHAPE6, "..3124412536.3.2.12.1..31.53.232..15",
     "563124412536634251251643145362326415",
     "If row 3, column 3 were not 4, 3 links would put 4 in row 6, column 4; so one of the two is "
     "4, and 4 can be removed from row 6, column 3 (alternating inference chain).",
     FindAlternatingChain},
    // Boxes 3 wide, 2 high. Every empty cell is {x,y} but r2c0 {1,3,6}; in row 2, column 0 and box
    // 2 (r2c0, r2c1 {3,6}, r2c2 {1,6}) 6 has three places and every other value two.
    {"BugPlusOne6", SHAPE6, "4.2.15.1524....524524.6..43.5225.43.",
     "462315315246631524524163143652256431",
     "Row 3, column 1 must be 6: without it, every empty cell would have two candidates and every "
     "symbol two places in each unit, a pattern with no answer or two, and this puzzle has one "
     "(BUG+1).",
     FindBugPlusOne},
    // Boxes 4 wide, 2 high. Every empty cell is two-valued but r1c7 {1,2,4}; 4 has three places in
    // row 1 (r1c4 {2,4}, r1c6 {1,4}, r1c7), column 7 (r1c7, r2c7 {4,8}, r7c7 {3,4}) and box 1.
    {"BugPlusOne8", SHAPE8, "324168575678.3..2537.16.8164.5..642537..178354264312.6.5785612..",
     "3241685756782314253741688164753264253781178354264312867578561243",
     "Row 2, column 8 must be 4: without it, every empty cell would have two candidates and every "
     "symbol two places in each unit, a pattern with no answer or two, and this puzzle has one "
     "(BUG+1).",
     FindBugPlusOne},
    // r4c5 {4,5,7} as 4: r1c5 {4,9} is 9 (column 5), and column 3 keeps 4 only in r7c3 {4,9}
    // (r3c3 and r5c3 share box 4 with r4c5); row 7 then has no place for 9, r7c5 {4,7,9} having
    // lost it to r1c5. Followed one single at a time in reading order, the chain took four
    // placements.
    {"ForcingChain9", SHAPE9,
     "7645.891.5231..6781897.6.45.1...38...9.28.1..2.8.........85...98...6...19..3.258.",
     "764528913523194678189736245615473892397285164248619357436851729852967431971342586",
     "If row 5, column 6 were 4, 2 placements follow, the last leaving no place for 9 in row 8, so "
     "4 can be removed from row 5, column 6 (forcing chain).",
     FindForcingChain},
};

class LateTechnique : public testing::TestWithParam<LateCase> {};

TEST_P(LateTechnique, SaysTheStep) {
    const LateCase& c = GetParam();
    const GridGeometry& geometry = GeometryOf({c.shape.size, c.shape.acrossBox, c.shape.downBox});
    const Board board(geometry, ValuesOf(c.cells));
    const std::optional<Step> step = c.find(board);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence, c.sentence);
}

// Without a stored answer the hint takes nothing that rests on the answer being unique.
TEST_P(LateTechnique, RestsOnOneAnswerOnlyWhenThePuzzleHasOne) {
    const LateCase& c = GetParam();
    const GridGeometry& geometry = GeometryOf({c.shape.size, c.shape.acrossBox, c.shape.downBox});
    const Board board(geometry, ValuesOf(c.cells));
    const std::optional<Step> step =
        FindSimplestStep(board, {.repertoire = Repertoire::Full, .uniqueAnswer = false});
    ASSERT_TRUE(step.has_value());
    EXPECT_NE(step->technique, Technique::UniqueRectangle);
    EXPECT_NE(step->technique, Technique::BugPlusOne);
    EXPECT_NE(RowOf(step->technique).reach, Reach::UniqueAnswer) << TechniqueName(step->technique);
}

INSTANTIATE_TEST_SUITE_P(Steps, LateTechnique, testing::ValuesIn(LATE_CASES),
                         [](const testing::TestParamInfo<LateCase>& info) {
                             return std::string(info.param.label);
                         });

// The unique rectangle's 8 x 8 grid again (candidates above). Breadth first, the shortest
// contradiction: r1c1 {2,6,8} as 6 leaves row 1 only r1c2 {6,7,8} for 8 and row 7 only r7c2 {6,7}
// for 6 (r7c1 {3,6} shares column 1 with r1c1), and column 2 then has no place for 7 (r2c2 {4,8}
// and r4c2 {4,6} never had it). Followed one single at a time in reading order, the chain from
// r4c1 took three placements.
TEST(ForcingStep, FollowsSinglesToAContradictionInWideBoxes) {
    const GridGeometry geometry({8, 4, 2});
    const Board board(geometry,
                      ValuesOf("351.74.84...13.57...5612612587345...387117382546245.618.8..1425."));
    const std::optional<Step> step = FindForcingChain(board);
    ASSERT_TRUE(step.has_value());
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_EQ(hint.Sentence, "If row 2, column 2 were 6, 2 placements follow, the last leaving no "
                             "place for 7 in column 3, so 6 can be removed from row 2, column 2 "
                             "(forcing chain).");
    EXPECT_EQ(hint.Walk, (std::vector<std::string>{
                             "1. Suppose row 2, column 2 were 6.",
                             "2. Row 2, column 3 would be 8: link 1 leaves 8 no other place in "
                             "row 2.",
                             "3. Row 8, column 3 would be 6: link 1 leaves 6 no other place in "
                             "row 8.",
                             "Then links 2 and 3 leave column 3 no place for 7, so 6 can be "
                             "removed from row 2, column 2.",
                         }));
    // Marks for the supposition and each placement, no lines; it ends at the last placement.
    ASSERT_EQ(hint.Chain.Marks.size(), 3u);
    EXPECT_TRUE(hint.Chain.Lines.empty());
    EXPECT_EQ(hint.Chain.End, CellAt(SHAPE8, 7, 2));
}

// A solved board leaves nothing to assume: the last resort, and so the whole search, has no step
// (it once searched on for a wrong candidate that cannot exist). The answer is the grid whose row
// r is 1..9 shifted by 3r + r / 3.
TEST(ForcingStep, ASolvedBoardHasNoStep) {
    std::vector<int> answer;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            answer.push_back(1 + (r * 3 + r / 3 + c) % 9);
        }
    }
    const Board board(GeometryOf({9, 3, 3}), answer);
    ASSERT_TRUE(board.Solved());
    EXPECT_FALSE(FindForcingChain(board).has_value());
    EXPECT_FALSE(FindBranchSearch(board).has_value());
    EXPECT_FALSE(FindSimplestStep(board, {.repertoire = Repertoire::Full, .uniqueAnswer = true})
                     .has_value());
}

// The BUG+1 6 x 6 grid with r0c0 (4) emptied too: r0c0 is {3,4,6} besides r2c0 {1,3,6}, two
// cells with a third candidate, so the pattern says nothing.
TEST(BugPlusOne, NotTakenWithTwoExtraCandidates) {
    const GridGeometry geometry({6, 3, 2});
    const Board board(geometry, ValuesOf("..2.15.1524....524524.6..43.5225.43."));
    EXPECT_FALSE(FindBugPlusOne(board).has_value());
}

// The BUG+1 8 x 8 grid again: an XY-chain (8 links over 4 cells), an ALS-XZ (4 cells) and
// alternating chains also remove candidates there, and the XY-chain comes first in the table. BUG+1
// rests on one cell and no link, so of all the steps the last tier's patterns offer it is the one a
// player takes in most easily, and the hint gives it.
TEST(BugPlusOne, TakenBeforeTheLongerStepsOfItsTier) {
    const GridGeometry geometry({8, 4, 2});
    const Board board(geometry,
                      ValuesOf("324168575678.3..2537.16.8164.5..642537..178354264312.6.5785612.."));
    ASSERT_TRUE(FindXYChain(board).has_value());
    ASSERT_TRUE(FindAlsXz(board).has_value());
    const std::optional<Step> step =
        FindSimplestStep(board, {.repertoire = Repertoire::Full, .uniqueAnswer = true});
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::BugPlusOne);
}

// Unique rectangles of types 2 and 4 on an empty grid narrowed by hand: the floor r0c0 and r0c3
// (row 0, boxes 0 and 1) holds only 1 and 2; the roof is r1c0 and r1c3.
constexpr ValueSet ALL = Set({1, 2, 3, 4, 5, 6, 7, 8, 9});

struct RectangleCase {
    const char* label;
    ValueSet roofLeft;     // r1c0's candidates
    ValueSet roofRight;    // r1c3's candidates
    bool oneOnlyInTheRoof; // row 1 keeps 1 only in the roof
    std::optional<Step> (*find)(const Board&);
    std::vector<int> emptied; // the cells that lose `removed`, reading order
    ValueSet removed;
    const char* sentence; // empty: no step
};

void PrintTo(const RectangleCase& c, std::ostream* out) {
    *out << c.label;
}

const RectangleCase RECTANGLE_CASES[] = {
    // The roof is {1,2,5} twice: were neither 5, the four cells would hold only 1 and 2 and could
    // swap them. So one is 5, and 5 leaves the rest of row 1, every cell seeing both (r1c1, r1c2
    // and r1c4 to r1c8; the roof shares no box).
    {"Type2",
     Set({1, 2, 5}),
     Set({1, 2, 5}),
     false,
     FindUniqueRectangleType2,
     {10, 11, 13, 14, 15, 16, 17},
     Set({5}),
     "Row 1, columns 1 and 4 hold only 1 and 2, the other corners 5 too: one is 5 or the rectangle "
     "allows two answers, so 5 can be removed from the 7 shaded cells that see both (unique "
     "rectangle type 2)."},
    // Roofs with different values more ({1,2,5} and {1,2,6}): one of them holds its own, and no
    // cell need lose either.
    {"Type2NeedsTheSameValueMore",
     Set({1, 2, 5}),
     Set({1, 2, 6}),
     false,
     FindUniqueRectangleType2,
     {},
     0,
     ""},
    // Row 1 has 1 only in the roof, so one roof cell is 1; were the other 2, the four cells would
    // hold only 1 and 2 and could swap them. So 2 leaves both roof cells.
    {"Type4",
     ALL,
     ALL,
     true,
     FindUniqueRectangleType4,
     {9, 12},
     Set({2}),
     "Row 1, columns 1 and 4 hold only 1 and 2, and row 2 has 1 only in the other corners: "
     "were either 2, the rectangle would allow two answers, so 2 can be removed from both (unique "
     "rectangle type 4)."},
    // Row 1 keeps 1 elsewhere too (and column and box hold it in other cells): nothing follows.
    {"Type4NeedsTheRoofToHoldAValueAlone", ALL, ALL, false, FindUniqueRectangleType4, {}, 0, ""},
};

class UniqueRectangleTypes : public testing::TestWithParam<RectangleCase> {};

TEST_P(UniqueRectangleTypes, RemoveWhatWouldAllowTwoAnswers) {
    const RectangleCase& c = GetParam();
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    Board board(geometry, std::vector<int>(81, 0));
    for (int cell : {0, 3}) {
        board.Remove(cell, static_cast<ValueSet>(~Set({1, 2})));
    }
    board.Remove(9, static_cast<ValueSet>(~c.roofLeft));
    board.Remove(12, static_cast<ValueSet>(~c.roofRight));
    if (c.oneOnlyInTheRoof) {
        for (int cell : geometry.unit(geometry.rowUnit(1))) {
            if (cell != 9 && cell != 12) {
                board.Remove(cell, ValueBit(1));
            }
        }
    }
    const std::optional<Step> step = c.find(board);
    if (std::string(c.sentence).empty()) {
        EXPECT_FALSE(step.has_value());
        return;
    }
    ASSERT_TRUE(step.has_value());
    std::vector<int> emptied;
    for (const Elimination& elimination : step->eliminations) {
        EXPECT_EQ(elimination.values, c.removed);
        emptied.push_back(elimination.cell);
    }
    EXPECT_EQ(emptied, c.emptied);
    EXPECT_EQ(HintOfStep(board, *step, true).Sentence, c.sentence);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, UniqueRectangleTypes, testing::ValuesIn(RECTANGLE_CASES),
                         [](const testing::TestParamInfo<RectangleCase>& info) {
                             return std::string(info.param.label);
                         });

// Cells narrowed by hand on an empty grid: rectangles need two boxes, no more, no fewer.
TEST(UniqueRectangle, OnlyOverTwoBoxes) {
    struct Corners {
        Shape shape;
        int r1, c1, r2, c2;
        bool found;
    };
    const Corners cases[] = {
        {SHAPE9, 0, 0, 1, 3, true},  // boxes 0 and 1
        {SHAPE9, 0, 0, 3, 3, false}, // four boxes
        {SHAPE9, 0, 0, 1, 1, false}, // one box
        {SHAPE8, 0, 0, 1, 4, true},  // 4-wide boxes 0 and 1
        {SHAPE8, 0, 0, 2, 4, false}, // rows 0 and 2 lie in two bands: four boxes
        {SHAPE6, 0, 0, 2, 1, true},  // 2-high boxes 0 and 2
    };
    for (const Corners& c : cases) {
        const GridGeometry geometry({c.shape.size, c.shape.acrossBox, c.shape.downBox});
        Board board(geometry, std::vector<int>(geometry.cells(), 0));
        const ValueSet pair = ValueBit(1) | ValueBit(2);
        for (int cell : {geometry.cellAt(c.r1, c.c1), geometry.cellAt(c.r1, c.c2),
                         geometry.cellAt(c.r2, c.c1)}) {
            board.Remove(cell, static_cast<ValueSet>(~pair));
        }
        const std::optional<Step> step = FindUniqueRectangle(board);
        ASSERT_EQ(step.has_value(), c.found) << c.r2 << "," << c.c2;
        if (c.found) {
            ASSERT_EQ(step->eliminations.size(), 1u);
            EXPECT_EQ(step->eliminations[0].cell, geometry.cellAt(c.r2, c.c2));
            EXPECT_EQ(step->eliminations[0].values, pair);
        }
    }
}

// An empty 4 x 4 grid has 288 answers (12 ways to fill the top band, each completed in 24
// ways), and the search behind the last resort counts them all; a budget of one branch stops it
// short.
TEST(BranchSearch, CountsTheAnswersOfAnEmptyGrid) {
    const GridGeometry geometry({4, 2, 2});
    const Board board(geometry, std::vector<int>(16, 0));
    long budget = 1000000;
    EXPECT_EQ(CountAnswers(board, 1000, budget), 288);
    long tight = 1;
    CountAnswers(board, 1000, tight);
    EXPECT_LE(tight, 0);
}

} // namespace
