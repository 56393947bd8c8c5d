// Alternating inference chains whose nodes may be groups (the places of one value in one box that
// share a line), on an empty 9 x 9 grid with 7 taken from cells by hand (cells r0c0, 0-based; the
// sentences count from 1). Every other value keeps all nine places in every unit, so only 7 links
// anything.

#include "game/engine/hints/hint.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/step_sentence.h"
#include "tests/game/engine/grid_shapes.h"
#include "tests/game/engine/narrowed_board.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

constexpr ValueSet NO_7 = Set({1, 2, 3, 4, 5, 6, 8, 9});

// Row 0 holds 7 only in r0c0, r0c6 and r0c7; column 8 only in r1c8 and r5c8.
//
// Strong links of 7: r0c0 and the group r0c6-r0c7 (row 0 of box 2, the rest of row 0's places),
// r1c8 and r5c8 (column 8), and in box 8, whose column 8 lost 7, its column 6 and column 7 groups.
// From r0c0 false, the group is true; so r1c8, in box 2 with both its cells, is false, and r5c8
// true. Either r0c0 or r5c8 is 7, and r5c0 sees both (column 0, row 5): three links. No shorter
// chain removes anything (each strong link alone has no cell seeing both ends that holds 7), and
// r0c0 is the first start. Without groups the only strong link outside box 8 is r1c8-r5c8, and
// nothing follows from it.
std::vector<Narrowing> RowAndColumnOf7() {
    std::vector<Narrowing> cells;
    for (int c : {1, 2, 3, 4, 5, 8}) {
        cells.push_back({0, c, NO_7});
    }
    for (int r : {2, 3, 4, 6, 7, 8}) {
        cells.push_back({r, 8, NO_7});
    }
    return cells;
}

// With r0c3 keeping 7, row 0's places besides r0c0 are no group (they lie in two boxes): r0c0 has
// no strong link left, and no chain removes anything.
std::vector<Narrowing> RowOf7InTwoBoxes() {
    std::vector<Narrowing> cells = RowAndColumnOf7();
    cells.erase(cells.begin() + 2);
    return cells;
}

TEST(GroupedChain, AGroupIsOneNodeOfTheChain) {
    const GridGeometry geometry({9, 3, 3});
    const Board board = Narrowed(geometry, RowAndColumnOf7());
    EXPECT_FALSE(FindAlternatingChain(board).has_value());
    const std::optional<Step> step = FindGroupedAlternatingChain(board);
    ASSERT_TRUE(step.has_value());
    const Hint hint = HintOfStep(board, *step, true);
    EXPECT_EQ(hint.Sentence, "If row 1, column 1 were not 7, 3 links would put 7 in row 6, column "
                             "9; so one of the two is 7, and 7 can be removed from row 6, column 1 "
                             "(grouped inference chain).");
    EXPECT_EQ(hint.Walk,
              (std::vector<std::string>{
                  "1. Suppose row 1, column 1 were not 7.",
                  "2. Row 1 of box 3 would hold 7: the only other places for 7 in row 1.",
                  "3. Row 2, column 9 would not be 7: it shares box 3 with row 1 of box 3.",
                  "4. Row 6, column 9 would be 7: the only other place for 7 in column 9.",
                  "So row 1, column 1 is 7 or row 6, column 9 is 7, and 7 can be removed from row "
                  "6, column 1.",
              }));
    // Each of the group's cells carries its number; lines join a node's first mark to the next's.
    std::vector<std::string> marks;
    for (const ChainMark& mark : hint.Chain.Marks) {
        marks.push_back(std::to_string(mark.Number) + (mark.On ? "=" : "!") + "@" +
                        std::to_string(mark.Cell));
    }
    EXPECT_EQ(marks, (std::vector<std::string>{
                         "1!@" + std::to_string(CellAt(SHAPE9, 0, 0)),
                         "2=@" + std::to_string(CellAt(SHAPE9, 0, 6)),
                         "2=@" + std::to_string(CellAt(SHAPE9, 0, 7)),
                         "3!@" + std::to_string(CellAt(SHAPE9, 1, 8)),
                         "4=@" + std::to_string(CellAt(SHAPE9, 5, 8)),
                     }));
    std::vector<std::string> lines;
    for (const ChainLine& line : hint.Chain.Lines) {
        lines.push_back(std::to_string(line.From) + (line.Strong ? "=" : "-") +
                        std::to_string(line.To));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"0=1", "1-3", "3=4"}));
    EXPECT_EQ(hint.Chain.End, CellAt(SHAPE9, 5, 8));
}

TEST(GroupedChain, PlacesInTwoBoxesAreNoGroup) {
    const GridGeometry geometry({9, 3, 3});
    const Board board = Narrowed(geometry, RowOf7InTwoBoxes());
    EXPECT_FALSE(FindGroupedAlternatingChain(board).has_value());
}

} // namespace
