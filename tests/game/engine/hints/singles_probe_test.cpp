// The quick probe a nested forcing chain asks of every two-candidate cell of its branches, and the
// inner chain it takes from it, on an empty 9 x 9 grid narrowed by hand (cells r0c0, 0-based;
// every other cell keeps all nine candidates).

#include "game/engine/hints/branch_steps.h"
#include "game/engine/hints/singles_probe.h"
#include "tests/game/engine/narrowed_board.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

// X r0c0 {3,4}, Y r0c4 {3,7} (row 0 with X), Z r4c4 {7,9} (column 4 with Y), V r4c0 {3,9} (column
// 0 with X, row 4 with Z). X as 3 makes Y 7 and V 9; Y as 7 makes Z 9, and Z and V cannot both be 9
// in row 4. Every other of the eight suppositions runs around the loop the other way and fills it
// without a clash: X 4 touches none of them; Y 7 gives Z 9, V 3, X 4; Z 9 gives V 3, X 4; V 9 gives
// Z 7, Y 3, X 4; Y 3, Z 7 and V 3 each give X 4 and stop.
const std::vector<Narrowing> LOOP = {
    {0, 0, Set({3, 4})}, {0, 4, Set({3, 7})}, {4, 4, Set({7, 9})}, {4, 0, Set({3, 9})}};

// The same with V {3,5,9}: X as 3 leaves V {5,9}, and once Z is 9, V is 5; no clash.
std::vector<Narrowing> LoopWithAWayOut() {
    std::vector<Narrowing> cells = LOOP;
    cells.back().values = Set({3, 5, 9});
    return cells;
}

// Column 4 keeps 6 only in r3c4: r3c3 as 6 takes it from there (row 3), and column 4 has no place
// left for 6, with no single placed at all.
Board LastPlaceTaken() {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    Board board(geometry, std::vector<int>(81, 0));
    for (int row = 0; row < 9; ++row) {
        if (row != 3) {
            board.Remove(geometry.cellAt(row, 4), ValueBit(6));
        }
    }
    return board;
}

struct ProbeCase {
    const char* label;
    Board (*board)();
    ChainLink supposition;
    bool contradicts;
};

void PrintTo(const ProbeCase& c, std::ostream* out) {
    *out << c.label;
}

Board Loop() {
    return Narrowed(GeometryOf({9, 3, 3}), LOOP);
}

Board WayOut() {
    return Narrowed(GeometryOf({9, 3, 3}), LoopWithAWayOut());
}

const ProbeCase CASES[] = {
    {"XAs3ClashesInRow5", Loop, {0, 3, true}, true},
    {"XAs4", Loop, {0, 4, true}, false},
    {"YAs3", Loop, {4, 3, true}, false},
    {"YAs7", Loop, {4, 7, true}, false},
    {"ZAs7", Loop, {40, 7, true}, false},
    {"ZAs9", Loop, {40, 9, true}, false},
    {"VAs3", Loop, {36, 3, true}, false},
    {"VAs9", Loop, {36, 9, true}, false},
    {"XAs3WithAWayOut", WayOut, {0, 3, true}, false},
    {"LastPlaceOfAValueTaken", LastPlaceTaken, {30, 6, true}, true},
};

class SinglesProbe : public testing::TestWithParam<ProbeCase> {};

TEST_P(SinglesProbe, SaysWhetherSinglesContradictTheSupposition) {
    const ProbeCase& c = GetParam();
    EXPECT_EQ(SinglesContradict(c.board(), c.supposition), c.contradicts);
}

INSTANTIATE_TEST_SUITE_P(Suppositions, SinglesProbe, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<ProbeCase>& info) {
                             return std::string(info.param.label);
                         });

// Of the loop's two-candidate cells in reading order (X, Y, V, Z), X is first, and its 3 is the
// first candidate whose supposition singles contradict: the inner chain removes it. With the way
// out, none does.
TEST(InnerForcingStep, RemovesTheFirstCandidateSinglesContradict) {
    const std::optional<Step> step = FindInnerForcingStep(Loop());
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::ForcingChain);
    ASSERT_EQ(step->eliminations.size(), 1u);
    EXPECT_EQ(step->eliminations[0].cell, 0);
    EXPECT_EQ(step->eliminations[0].values, ValueBit(3));
    EXPECT_FALSE(FindInnerForcingStep(WayOut()).has_value());
}

} // namespace
