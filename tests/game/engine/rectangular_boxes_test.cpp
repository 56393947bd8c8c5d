// Boxes that are wider than they are high (6x6: 3 wide, 2 high; 8x8: 4 wide, 2 high) in the
// candidates, the pencil marks and the conflict colours.

#include "tests/game/engine/engine_rig.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

class BoxesOfEveryShape : public ::testing::TestWithParam<Shape> {};

INSTANTIATE_TEST_SUITE_P(Shapes, BoxesOfEveryShape, ::testing::ValuesIn(ALL_SHAPES),
                         [](const auto& info) { return "size" + std::to_string(info.param.size); });

// One given 1 at every position in turn. Expected from the tiling alone: a cell loses 1 exactly
// when it shares the given's row, its column, or its box (same row / DOWNBOX and same
// column / ACROSSBOX).
TEST_P(BoxesOfEveryShape, AGivenLeavesExactlyItsRowColumnAndBox) {
    const Shape shape = GetParam();
    const int n = shape.size;
    const std::int16_t all = static_cast<std::int16_t>((1 << n) - 1);
    auto rig = MakeRig(shape);
    rig->grid.AutoPencil = true;
    for (int given = 0; given < n * n; ++given) {
        std::string cells(n * n, '.');
        cells[given] = '1';
        rig->Load(shape, cells);
        rig->display.RefreshGrid();
        const int gr = given / n, gc = given % n;
        for (int k = 0; k < n * n; ++k) {
            if (k == given) {
                continue;
            }
            const int r = k / n, c = k % n;
            const bool sameBox = r / shape.downBox == gr / shape.downBox &&
                                 c / shape.acrossBox == gc / shape.acrossBox;
            const bool seesGiven = r == gr || c == gc || sameBox;
            EXPECT_EQ(rig->grid.CandidateMask[k], seesGiven ? all - 1 : all)
                << "given at " << gr << "," << gc << ", cell " << r << "," << c;
            const std::string pencil = rig->view.pencil[LayoutIndex(r, c)];
            EXPECT_EQ(pencil.rfind(" 1 ", 0) == 0, !seesGiven)
                << "pencil '" << pencil << "', given at " << gr << "," << gc << ", cell " << r
                << "," << c;
        }
    }
}

// Hand-worked grids with givens in the right-hand columns of their boxes. `cell` is a reading-order
// index; `mask` has bit v - 1 for each value v still possible there.
struct WorkedCell {
    int cell;
    std::int16_t mask;
    const char* pencil;
};

struct WorkedGrid {
    const char* label;
    Shape shape;
    const char* cells;
    std::vector<WorkedCell> expected;
};

void PrintTo(const WorkedGrid& g, std::ostream* out) {
    *out << g.label;
}

const WorkedGrid WORKED_GRIDS[] = {
    // 6x6, box rows 0-1 x columns 0-2 and 3-5. Givens: 5 at r0c2, 3 at r1c5, 4 at r2c1.
    //   r1c0: row 1 has 3, box (r0-1, c0-2) has 5       -> 1 2 4 6 = 0b101011
    //   r0c1: row 0 has 5, column 1 has 4                -> 1 2 3 6 = 0b100111
    //   r0c3: row 0 has 5, box (r0-1, c3-5) has 3       -> 1 2 4 6 = 0b101011
    //   r1c4: row 1 has 3, nothing else                  -> 1 2 4 5 6 = 0b111011
    //   r3c0: box (r2-3, c0-2) has 4                     -> 1 2 3 5 6 = 0b110111
    //   r3c3: nothing in row 3, column 3 or its box      -> all six = 0b111111
    {"Mini",
     SHAPE6,
     "..5........3.4......................",
     {{6, 0b101011, " 1 2 4 6"},
      {1, 0b100111, " 1 2 3 6"},
      {3, 0b101011, " 1 2 4 6"},
      {10, 0b111011, " 1 2 4 5 6"},
      {18, 0b110111, " 1 2 3 5 6"},
      {21, 0b111111, " 1 2 3 4 5 6"}}},
    // 8x8, box rows 0-1 x columns 0-3 and 4-7. Givens: 7 at r0c2, 6 at r1c3, 1 at r0c7, 8 at r3c3.
    //   r1c0: row 1 has 6, box (r0-1, c0-3) has 7 and 6  -> 1 2 3 4 5 8 = 0b10011111
    //   r0c1: row 0 has 7 and 1, box has 6               -> 2 3 4 5 8 = 0b10011110
    //   r1c4: row 1 has 6, box (r0-1, c4-7) has 1        -> 2 3 4 5 7 8 = 0b11011110
    //   r2c0: box (r2-3, c0-3) has 8                     -> 1..7 = 0b01111111
    //   r2c4: nothing in row 2, column 4 or its box      -> all eight = 0b11111111
    {"Eight",
     SHAPE8,
     "..7....1...6...............8....................................",
     {{8, 0b10011111, " 1 2 3 4 5 8"},
      {1, 0b10011110, " 2 3 4 5 8"},
      {12, 0b11011110, " 2 3 4 5 7 8"},
      {16, 0b01111111, " 1 2 3 4 5 6 7"},
      {20, 0b11111111, " 1 2 3 4 5 6 7 8"}}},
};

class WorkedRectangularGrid : public ::testing::TestWithParam<WorkedGrid> {};

INSTANTIATE_TEST_SUITE_P(Grids, WorkedRectangularGrid, ::testing::ValuesIn(WORKED_GRIDS),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_P(WorkedRectangularGrid, CandidatesAndPencilMarks) {
    const WorkedGrid& g = GetParam();
    auto rig = MakeRig(g.shape, g.cells);
    rig->grid.AutoPencil = true;
    rig->display.RefreshGrid();
    for (const WorkedCell& cell : g.expected) {
        const int r = cell.cell / g.shape.size, c = cell.cell % g.shape.size;
        EXPECT_EQ(rig->grid.CandidateMask[cell.cell], cell.mask) << "r" << r << "c" << c;
        EXPECT_EQ(rig->view.pencil[LayoutIndex(r, c)], cell.pencil) << "r" << r << "c" << c;
    }
}

// The same value at the two far corners of one box (top-left and bottom-right) repeats in the box
// only: both copies are red. The same pair one box apart is no conflict.
TEST_P(BoxesOfEveryShape, RepeatAcrossTheWholeBoxIsRed) {
    const Shape shape = GetParam();
    const int n = shape.size;
    const int farCorner = (shape.downBox - 1) * n + shape.acrossBox - 1;
    std::string cells(n * n, '.');
    cells[0] = '2';
    cells[farCorner] = '2';
    auto rig = MakeRig(shape, cells);
    rig->labels.CursorLabel = LayoutIndex(n - 1, n - 1);
    rig->display.RefreshGrid();
    EXPECT_EQ(rig->view.back[LayoutIndex(0, 0)], CONFLICT_RED);
    EXPECT_EQ(rig->view.back[LayoutIndex(shape.downBox - 1, shape.acrossBox - 1)], CONFLICT_RED);

    // Moved one column right, the second 2 sits in the next box, another row and column.
    cells[farCorner] = '.';
    cells[farCorner + 1] = '2';
    rig->Load(shape, cells);
    rig->display.RefreshGrid();
    EXPECT_EQ(rig->view.back[LayoutIndex(0, 0)], WHITE);
    EXPECT_EQ(rig->view.back[LayoutIndex(shape.downBox - 1, shape.acrossBox)], WHITE);
}

} // namespace
