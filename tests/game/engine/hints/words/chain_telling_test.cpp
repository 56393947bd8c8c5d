// The hint in steps, on positions worked by hand: the first step (where to look, with the area it
// shades), and a chain step's drawing (numbered links, strong and weak lines, the end) and its
// walk, one short sentence a link, suppositions as "would be" until the conclusion. Boards are open
// (every value a candidate everywhere) with chosen candidates removed; cells are compact indices,
// comments name them rRcC, 0-based, and sentences count from 1.

#include "game/engine/hints/board.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/step_sentence.h"
#include "tests/game/engine/grid_shapes.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

Board OpenBoard() {
    return Board(GeometryOf({9, 3, 3}), std::vector<int>(81, 0));
}

void OnlyIn(Board& board, int unit, int value, const std::vector<int>& keep) {
    for (int cell : board.geometry().unit(unit)) {
        if (std::find(keep.begin(), keep.end(), cell) == keep.end()) {
            board.Remove(cell, ValueBit(value));
        }
    }
}

void Candidates(Board& board, int cell, ValueSet keep) {
    board.Remove(cell, static_cast<ValueSet>(~keep));
}

// The cells (in reading order) of rows `top`..`bottom` and columns `left`..`right`, 0-based.
std::vector<std::int32_t> Area(int top, int bottom, int left, int right) {
    std::vector<std::int32_t> layouts;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            layouts.push_back(CellAt(SHAPE9, r, c));
        }
    }
    std::sort(layouts.begin(), layouts.end());
    return layouts;
}

std::vector<std::int32_t> Joined(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

struct NudgeCase {
    const char* label;
    Board (*board)();
    const char* nudge;
    std::vector<std::int32_t> area;
};

void PrintTo(const NudgeCase& c, std::ostream* out) {
    *out << c.label;
}

const NudgeCase NUDGE_CASES[] = {
    // r4c4 keeps only 7: a naked single in box 4 (rows and columns 3-5).
    {"NakedSingle",
     [] {
         Board board = OpenBoard();
         Candidates(board, 40, ValueBit(7));
         return board;
     },
     "Look at box 5: one of its cells can hold only one symbol.", Area(3, 5, 3, 5)},
    // Row 2 keeps 5 only in r2c6: a hidden single in row 2.
    {"HiddenSingle",
     [] {
         Board board = OpenBoard();
         OnlyIn(board, 2, 5, {24});
         return board;
     },
     "Look at row 3: one symbol has only one place left in it.", Area(2, 2, 0, 8)},
    // r0c0 and r0c1 keep only 1 and 2: a naked pair in row 0.
    {"NakedPair",
     [] {
         Board board = OpenBoard();
         Candidates(board, 0, ValueBit(1) | ValueBit(2));
         Candidates(board, 1, ValueBit(1) | ValueBit(2));
         return board;
     },
     "Look at row 1: two of its cells can hold only two symbols between them.", Area(0, 0, 0, 8)},
    // Rows 1 and 7 keep 7 only in columns 2 and 6: an X-wing on rows 1 and 7.
    {"XWing",
     [] {
         Board board = OpenBoard();
         OnlyIn(board, 1, 7, {11, 15});
         OnlyIn(board, 7, 7, {65, 69});
         return board;
     },
     "Look at the 7s in rows 2 and 8: an X-wing.", Joined(Area(1, 1, 0, 8), Area(7, 7, 0, 8))},
};

class StepNudge : public testing::TestWithParam<NudgeCase> {};

TEST_P(StepNudge, NamesTheTechniqueAndShadesWhereToLook) {
    const NudgeCase& c = GetParam();
    const Board board = c.board();
    const std::optional<Step> step = FindSimplestStep(board);
    ASSERT_TRUE(step.has_value());
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_EQ(hint.Nudge, c.nudge);
    EXPECT_EQ(hint.NudgeCells, c.area);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepNudge, testing::ValuesIn(NUDGE_CASES),
                         [](const testing::TestParamInfo<NudgeCase>& info) {
                             return std::string(info.param.label);
                         });

// The X-chain of the techniques' tests: value 4 kept only in row 0 {r0c0, r0c4}, row 4 {r4c4,
// r4c8} and row 2 {r2c8, r2c1}. r0c0 not 4 -> r0c4 is (row 0) -> r4c4 is not (column 4) -> r4c8
// is (row 4) -> r2c8 is not (column 8) -> r2c1 is (row 2); box 0's r1c0, r1c1, r1c2 see both ends.
TEST(ChainDrawing, XChainNumbersItsLinksAndTellsStrongFromWeak) {
    Board board = OpenBoard();
    OnlyIn(board, 0, 4, {0, 4});
    OnlyIn(board, 4, 4, {40, 44});
    OnlyIn(board, 2, 4, {19, 26});
    const std::optional<Step> step = FindXChain(board);
    ASSERT_TRUE(step.has_value());
    const Hint hint = HintOfStep(board, *step, true);
    struct Expected {
        int row, column;
        bool on;
    };
    const Expected marks[] = {{0, 0, false}, {0, 4, true},  {4, 4, false},
                              {4, 8, true},  {2, 8, false}, {2, 1, true}};
    ASSERT_EQ(hint.Chain.Marks.size(), std::size(marks));
    for (std::size_t i = 0; i < std::size(marks); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hint.Chain.Marks[i].Cell, CellAt(SHAPE9, marks[i].row, marks[i].column));
        EXPECT_EQ(hint.Chain.Marks[i].Number, static_cast<int>(i) + 1);
        EXPECT_EQ(hint.Chain.Marks[i].Value, 4);
        EXPECT_EQ(hint.Chain.Marks[i].On, marks[i].on);
    }
    // From false to true is strong, from true to false weak.
    const std::pair<int, bool> lines[] = {{0, true}, {1, false}, {2, true}, {3, false}, {4, true}};
    ASSERT_EQ(hint.Chain.Lines.size(), std::size(lines));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_EQ(hint.Chain.Lines[i].From, lines[i].first);
        EXPECT_EQ(hint.Chain.Lines[i].To, lines[i].first + 1);
        EXPECT_EQ(hint.Chain.Lines[i].Strong, lines[i].second) << i;
    }
    EXPECT_EQ(hint.Chain.End, CellAt(SHAPE9, 2, 1));
    EXPECT_EQ(hint.Walk,
              (std::vector<std::string>{
                  "1. Suppose row 1, column 1 were not 4.",
                  "2. Row 1, column 5 would be 4: the only other place for 4 in row 1.",
                  "3. Row 5, column 5 would not be 4: it shares column 5 with row 1, column 5.",
                  "4. Row 5, column 9 would be 4: the only other place for 4 in row 5.",
                  "5. Row 3, column 9 would not be 4: it shares column 9 with row 5, column 9.",
                  "6. Row 3, column 2 would be 4: the only other place for 4 in row 3.",
                  "So row 1, column 1 is 4 or row 3, column 2 is 4, and 4 can be removed from row "
                  "2, columns 1, 2 and 3.",
              }));
}

// An XY-chain: r0c0 {1,2}, r0c4 {2,3}, r4c4 {3,4}, r4c1 {1,4}. Its links within a cell draw no
// line; every link is a supposition, said with "would".
TEST(ChainDrawing, XYChainWalksEachCellTwice) {
    Board board = OpenBoard();
    Candidates(board, 0, ValueBit(1) | ValueBit(2));
    Candidates(board, 4, ValueBit(2) | ValueBit(3));
    Candidates(board, 40, ValueBit(3) | ValueBit(4));
    Candidates(board, 37, ValueBit(1) | ValueBit(4));
    const std::optional<Step> step = FindXYChain(board);
    ASSERT_TRUE(step.has_value());
    const Hint hint = HintOfStep(board, *step, true);
    ASSERT_EQ(hint.Walk.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(hint.Walk.begin(), hint.Walk.end() - 1),
              (std::vector<std::string>{
                  "1. Suppose row 1, column 1 were not 1.",
                  "2. Row 1, column 1 would be 2: its only other candidate.",
                  "3. Row 1, column 5 would not be 2: it shares row 1 with row 1, column 1.",
                  "4. Row 1, column 5 would be 3: its only other candidate.",
                  "5. Row 5, column 5 would not be 3: it shares column 5 with row 1, column 5.",
                  "6. Row 5, column 5 would be 4: its only other candidate.",
                  "7. Row 5, column 2 would not be 4: it shares row 5 with row 5, column 5.",
                  "8. Row 5, column 2 would be 1: its only other candidate.",
              }));
    // Lines only between cells: the weak links 2-3, 4-5 and 6-7.
    ASSERT_EQ(hint.Chain.Lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hint.Chain.Lines[i].From, 2 * i + 1);
        EXPECT_EQ(hint.Chain.Lines[i].To, 2 * i + 2);
        EXPECT_FALSE(hint.Chain.Lines[i].Strong);
    }
    EXPECT_EQ(hint.Chain.End, CellAt(SHAPE9, 4, 1));
}

// A step that is no chain has neither drawing nor walk.
TEST(ChainDrawing, NoneForAStepThatIsNoChain) {
    Board board = OpenBoard();
    OnlyIn(board, 1, 7, {11, 15});
    OnlyIn(board, 7, 7, {65, 69});
    const std::optional<Step> step = FindFish(board, 2);
    ASSERT_TRUE(step.has_value());
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_TRUE(hint.Chain.Marks.empty());
    EXPECT_EQ(hint.Chain.End, -1);
    EXPECT_TRUE(hint.Walk.empty());
}

} // namespace
