// Cell and unit forcing chains on an empty 9 x 9 grid whose candidates are narrowed by hand, so
// each branch is short enough to follow here (cells r0c0, 0-based; the sentences count from 1).
// Every other cell keeps all nine candidates, so no single arises but those worked below.

#include "game/engine/hints/hint.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/step_sentence.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// A cell and the candidates it is narrowed to.
struct Narrowing {
    int row;
    int column;
    std::vector<int> values;
};

ValueSet SetOf(const std::vector<int>& values) {
    ValueSet set = 0;
    for (int v : values) {
        set |= ValueBit(v);
    }
    return set;
}

Board Narrowed(const GridGeometry& geometry, const std::vector<Narrowing>& cells) {
    Board board(geometry, std::vector<int>(geometry.cells(), 0));
    for (const Narrowing& n : cells) {
        board.Remove(geometry.cellAt(n.row, n.column), static_cast<ValueSet>(~SetOf(n.values)));
    }
    return board;
}

// A mark of the drawing: its number in the walk, its cell and the value it gives.
struct MarkAt {
    int number;
    int row;
    int column;
    int value;
    bool operator==(const MarkAt&) const = default;
};

std::ostream& operator<<(std::ostream& out, const MarkAt& m) {
    return out << m.number << ":r" << m.row << "c" << m.column << "=" << m.value;
}

const std::vector<int> ALL_BUT_5 = {1, 2, 3, 4, 6, 7, 8, 9};
const std::vector<int> ALL_BUT_7 = {1, 2, 3, 4, 5, 6, 8, 9};

struct ForcingCase {
    const char* label;
    std::vector<Narrowing> cells;
    std::optional<Step> (*find)(const Board&);
    const char* sentence; // empty: the technique must not fire
    int row;              // the cell the conclusion is about
    int column;
    ValueSet removed; // 0: the conclusion places a value
    // The walk: each supposition, then the placements its branch needs for the conclusion, the
    // branches numbered on from one another, then the conclusion.
    std::vector<std::string> walk;
    std::vector<MarkAt> marks; // in walk order; the drawing ends on the conclusion's cell
};

void PrintTo(const ForcingCase& c, std::ostream* out) {
    *out << c.label;
}

// Row 0's 5 in r0c0 makes r4c0 8, in r0c4 makes r3c4 8; r3c0 sees both.
const std::vector<std::string> UNIT_REMOVAL_WALK = {
    "1. Suppose row 1, column 1 were 5.", "2. Row 5, column 1 would be 8: link 1 leaves it only 8.",
    "3. Suppose instead row 1, column 5 were 5.",
    "4. Row 4, column 5 would be 8: link 3 leaves it only 8.",
    "Wherever 5 goes in row 1, row 4, column 1 would not be 8, so 8 can be removed from it."};
const std::vector<MarkAt> UNIT_REMOVAL_MARKS = {
    {1, 0, 0, 5}, {2, 4, 0, 8}, {3, 0, 4, 5}, {4, 3, 4, 8}};

const ForcingCase CASES[] = {
    // r0c0 {1,2}. As 1: r0c4 {1,6} is 6 (wave 1), so r4c4 {6,7} is 7 (wave 2). As 2: r1c1 {2,7}
    // is 7 (wave 1), which takes 7 from r1c4, and column 4 (7 taken from every other cell) keeps
    // it only in r4c4 (wave 2). After wave 1 the branches have taken 1 and 6, and 2 and 7: nothing
    // alike. The two-candidate cells after r0c0 (r0c4, r1c1, r4c4) lead to nothing alike in one
    // wave either, so r0c0 wins at wave 2.
    {"CellPlacement",
     {{0, 0, {1, 2}},
      {0, 4, {1, 6}},
      {1, 1, {2, 7}},
      {4, 4, {6, 7}},
      {2, 4, ALL_BUT_7},
      {3, 4, ALL_BUT_7},
      {5, 4, ALL_BUT_7},
      {6, 4, ALL_BUT_7},
      {7, 4, ALL_BUT_7},
      {8, 4, ALL_BUT_7}},
     FindCellForcingChain,
     "Whichever of 1 or 2 row 1, column 1 holds, row 5, column 5 would be 7, so it is 7 (cell "
     "forcing chain).",
     4,
     4,
     0,
     // r4c4 is naked in the first branch (r0c4's 6, link 2, takes 6 from it), hidden in column 4
     // in the second (r1c1's 7, link 5, takes 7 from r1c4). Each walk line names the earlier links
     // that took the candidates standing in its way.
     {"1. Suppose row 1, column 1 were 1.",
      "2. Row 1, column 5 would be 6: link 1 leaves it only 6.",
      "3. Row 5, column 5 would be 7: link 2 leaves it only 7.",
      "4. Suppose instead row 1, column 1 were 2.",
      "5. Row 2, column 2 would be 7: link 4 leaves it only 7.",
      "6. Row 5, column 5 would be 7: link 5 leaves 7 no other place in column 5.",
      "Whichever row 1, column 1 holds, row 5, column 5 would be 7, so it is 7."},
     {{1, 0, 0, 1}, {2, 0, 4, 6}, {3, 4, 4, 7}, {4, 0, 0, 2}, {5, 1, 1, 7}, {6, 4, 4, 7}}},
    // r0c0 {1,2,3}. As 1: r0c4 {1,4} is 4; as 2: r2c1 {2,4} is 4; as 3: r2c2 {3,4} is 4. r0c1
    // sees all three (row 0 and box 0) and is the first cell in reading order to lose 4 in every
    // branch; no two-candidate cell's branches take the same candidate from one cell.
    {"CellRemoval",
     {{0, 0, {1, 2, 3}}, {0, 4, {1, 4}}, {2, 1, {2, 4}}, {2, 2, {3, 4}}},
     FindCellForcingChain,
     "Whichever of 1, 2 or 3 row 1, column 1 holds, row 1, column 2 would not be 4, so 4 can be "
     "removed from it (cell forcing chain).",
     0,
     1,
     ValueBit(4),
     {"1. Suppose row 1, column 1 were 1.",
      "2. Row 1, column 5 would be 4: link 1 leaves it only 4.",
      "3. Suppose instead row 1, column 1 were 2.",
      "4. Row 3, column 2 would be 4: link 3 leaves it only 4.",
      "5. Suppose instead row 1, column 1 were 3.",
      "6. Row 3, column 3 would be 4: link 5 leaves it only 4.",
      "Whichever row 1, column 1 holds, row 1, column 2 would not be 4, so 4 can be removed from "
      "it."},
     {{1, 0, 0, 1}, {2, 0, 4, 4}, {3, 0, 0, 2}, {4, 2, 1, 4}, {5, 0, 0, 3}, {6, 2, 2, 4}}},
    // Without r2c2 narrowed, r0c0 as 3 places nothing more and takes only 3 from its peers, which
    // neither other branch does: every branch has to agree, not just two of them.
    {"CellOneBranchLeadsNowhere",
     {{0, 0, {1, 2, 3}}, {0, 4, {1, 4}}, {2, 1, {2, 4}}},
     FindCellForcingChain,
     "",
     0,
     0,
     0,
     {},
     {}},
    // Row 0 holds 5 only in r0c0 and r0c4. In r0c0: r4c0 {5,8} is 8 (column 0). In r0c4: r3c4
    // {5,8} is 8 (column 4). r3c0 sees both 8s and is the first cell to lose 8 in both branches.
    {"UnitRemoval",
     {{0, 1, ALL_BUT_5},
      {0, 2, ALL_BUT_5},
      {0, 3, ALL_BUT_5},
      {0, 5, ALL_BUT_5},
      {0, 6, ALL_BUT_5},
      {0, 7, ALL_BUT_5},
      {0, 8, ALL_BUT_5},
      {4, 0, {5, 8}},
      {3, 4, {5, 8}}},
     FindUnitForcingChain,
     "Wherever 5 goes in row 1 (columns 1 or 5), row 4, column 1 would not be 8, so 8 can be "
     "removed from it (unit forcing chain).",
     3,
     0,
     ValueBit(8),
     UNIT_REMOVAL_WALK,
     UNIT_REMOVAL_MARKS},
    // The same with r1c1 {5,9}: 5 in r0c0 makes it 9 in the same wave as r4c0's 8, but r3c0 loses
    // 8 without it, so the walk leaves it out.
    {"UnitRemovalLeavesOutWhatItDoesNotNeed",
     {{0, 1, ALL_BUT_5},
      {0, 2, ALL_BUT_5},
      {0, 3, ALL_BUT_5},
      {0, 5, ALL_BUT_5},
      {0, 6, ALL_BUT_5},
      {0, 7, ALL_BUT_5},
      {0, 8, ALL_BUT_5},
      {4, 0, {5, 8}},
      {3, 4, {5, 8}},
      {1, 1, {5, 9}}},
     FindUnitForcingChain,
     "Wherever 5 goes in row 1 (columns 1 or 5), row 4, column 1 would not be 8, so 8 can be "
     "removed from it (unit forcing chain).",
     3,
     0,
     ValueBit(8),
     UNIT_REMOVAL_WALK,
     UNIT_REMOVAL_MARKS},
    // The same turned about the main diagonal, so the places lie in a column: column 0 holds 5
    // only in r0c0 and r4c0; r0c4 {5,8} and r4c3 {5,8} become 8, and r0c3 sees both.
    {"UnitRemovalInAColumn",
     {{1, 0, ALL_BUT_5},
      {2, 0, ALL_BUT_5},
      {3, 0, ALL_BUT_5},
      {5, 0, ALL_BUT_5},
      {6, 0, ALL_BUT_5},
      {7, 0, ALL_BUT_5},
      {8, 0, ALL_BUT_5},
      {0, 4, {5, 8}},
      {4, 3, {5, 8}}},
     FindUnitForcingChain,
     "Wherever 5 goes in column 1 (rows 1 or 5), row 1, column 4 would not be 8, so 8 can be "
     "removed from it (unit forcing chain).",
     0,
     3,
     ValueBit(8),
     {"1. Suppose row 1, column 1 were 5.",
      "2. Row 1, column 5 would be 8: link 1 leaves it only 8.",
      "3. Suppose instead row 5, column 1 were 5.",
      "4. Row 5, column 4 would be 8: link 3 leaves it only 8.",
      "Wherever 5 goes in column 1, row 1, column 4 would not be 8, so 8 can be removed from it."},
     {{1, 0, 0, 5}, {2, 0, 4, 8}, {3, 4, 0, 5}, {4, 4, 3, 8}}},
    // Without r3c4 narrowed, 5 in r0c4 places nothing more. Both branches take 5 from the rest of
    // row 0, which never held it: that is nothing new, so nothing is concluded.
    {"UnitNothingNew",
     {{0, 1, ALL_BUT_5},
      {0, 2, ALL_BUT_5},
      {0, 3, ALL_BUT_5},
      {0, 5, ALL_BUT_5},
      {0, 6, ALL_BUT_5},
      {0, 7, ALL_BUT_5},
      {0, 8, ALL_BUT_5},
      {4, 0, {5, 8}}},
     FindUnitForcingChain,
     "",
     0,
     0,
     0,
     {},
     {}},
};

class ForcingSets : public testing::TestWithParam<ForcingCase> {};

TEST_P(ForcingSets, ConcludesWhatEveryBranchShares) {
    const ForcingCase& c = GetParam();
    const GridGeometry geometry({9, 3, 3});
    const Board board = Narrowed(geometry, c.cells);
    const std::optional<Step> step = c.find(board);
    if (std::string(c.sentence).empty()) {
        EXPECT_FALSE(step.has_value());
        return;
    }
    ASSERT_TRUE(step.has_value());
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_EQ(hint.Sentence, c.sentence);
    EXPECT_EQ(hint.Walk, c.walk);
    std::vector<MarkAt> marks;
    for (const ChainMark& mark : hint.Chain.Marks) {
        EXPECT_TRUE(mark.On);
        marks.push_back({mark.Number, mark.Cell / 9, mark.Cell % 9, mark.Value});
    }
    EXPECT_EQ(marks, c.marks);
    // Each placement rests on all before it in its branch: no links to draw.
    EXPECT_TRUE(hint.Chain.Lines.empty());
    EXPECT_EQ(hint.Chain.End, c.row * 9 + c.column);
    const int cell = geometry.cellAt(c.row, c.column);
    if (c.removed) {
        EXPECT_EQ(step->placedCell, -1);
        ASSERT_EQ(step->eliminations.size(), 1u);
        EXPECT_EQ(step->eliminations[0].cell, cell);
        EXPECT_EQ(step->eliminations[0].values, c.removed);
    } else {
        EXPECT_EQ(step->placedCell, cell);
        EXPECT_TRUE(step->eliminations.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, ForcingSets, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<ForcingCase>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
