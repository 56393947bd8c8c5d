// The grid geometry of the four puzzle shapes: units, boxes and peers.
// Expected cells are worked out by hand from the shapes' box sizes (boxes numbered in reading
// order; cells row-major from 0).

#include "game/engine/grid_geometry.h"
#include "game/engine/grid_state.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::GeometryOf;
using game::GridGeometry;

struct ShapeCase {
    const char* name;
    int size, boxWidth, boxHeight;
    int box;                   // a box other than the first
    std::vector<int> boxCells; // its cells
    int cell;                  // a cell, with its box and peers
    int cellBox;
    std::vector<int> cellPeers;
};

const ShapeCase SHAPES[] = {
    // Box 4 is the middle one: rows 3-5, columns 3-5. Cell 80 (row 8, column 8) lies in box 8 and
    // sees row 8 (72-79), column 8 (8, 17, ..., 71) and the rest of its box (60-62, 69-71).
    {
        "Classic",
        9,
        3,
        3,
        4,
        {30, 31, 32, 39, 40, 41, 48, 49, 50},
        80,
        8,
        {8, 17, 26, 35, 44, 53, 60, 61, 62, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79},
    },
    // Boxes 4 wide and 2 high, two to a band: box 3 is band 1 (rows 2-3), right stack
    // (columns 4-7). Cell 13 (row 1, column 5) lies in box 1 (rows 0-1, columns 4-7) and sees row 1
    // (8-15), column 5 (5, 21, 29, ..., 61) and cells 4, 6, 7 of its box.
    {
        "Eight",
        8,
        4,
        2,
        3,
        {20, 21, 22, 23, 28, 29, 30, 31},
        13,
        1,
        {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 21, 29, 37, 45, 53, 61},
    },
    // Boxes 3 wide and 2 high: box 5 is band 2 (rows 4-5), right stack (columns 3-5). Cell 0 sees
    // row 0 (1-5), column 0 (6, 12, 18, 24, 30) and 7, 8 of box 0.
    {
        "Mini",
        6,
        3,
        2,
        5,
        {27, 28, 29, 33, 34, 35},
        0,
        0,
        {1, 2, 3, 4, 5, 6, 7, 8, 12, 18, 24, 30},
    },
    // Box 2 is rows 2-3, columns 0-1. Cell 10 (row 2, column 2) lies in box 3 and sees row 2
    // (8, 9, 11), column 2 (2, 6, 14) and 15 of its box.
    {"Junior", 4, 2, 2, 2, {8, 9, 12, 13}, 10, 3, {2, 6, 8, 9, 11, 14, 15}},
};

class GridGeometryShapes : public ::testing::TestWithParam<ShapeCase> {};

INSTANTIATE_TEST_SUITE_P(Shapes, GridGeometryShapes, ::testing::ValuesIn(SHAPES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(GridGeometryShapes, UnitsBoxesAndPeers) {
    const ShapeCase& c = GetParam();
    const GridGeometry& g = GeometryOf({c.size, c.boxWidth, c.boxHeight});
    ASSERT_EQ(g.units().size(), static_cast<std::size_t>(3 * c.size));
    EXPECT_EQ(g.bands() * g.stacks(), c.size);

    // Every unit holds `size` cells and every cell lies in exactly one row, column and box.
    std::vector<int> seen(g.cells(), 0);
    for (const std::vector<int>& unit : g.units()) {
        EXPECT_EQ(unit.size(), static_cast<std::size_t>(c.size));
        EXPECT_TRUE(std::is_sorted(unit.begin(), unit.end()));
        for (int cell : unit) {
            ++seen[cell];
        }
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 3; }));

    EXPECT_EQ(g.box(c.box), c.boxCells);
    EXPECT_EQ(g.unit(2 * c.size + c.box), c.boxCells);
    EXPECT_EQ(g.boxOf(c.cell), c.cellBox);
    EXPECT_EQ(g.peers(c.cell), c.cellPeers);
    for (int peer : c.cellPeers) {
        EXPECT_TRUE(g.Sees(c.cell, peer)) << peer;
    }

    // Row 1 and column 1 as units, and the unit indices of a cell.
    std::vector<int> row1, column1;
    for (int i = 0; i < c.size; ++i) {
        row1.push_back(c.size + i);
        column1.push_back(i * c.size + 1);
    }
    EXPECT_EQ(g.row(1), row1);
    EXPECT_EQ(g.column(1), column1);
    const std::array<int, 3> units = g.unitsOf(c.cell);
    EXPECT_EQ(units[0], c.cell / c.size);
    EXPECT_EQ(units[1], c.size + c.cell % c.size);
    EXPECT_EQ(units[2], 2 * c.size + c.cellBox);
}

TEST(GridGeometry, OneGeometryPerShapeForTheWholeRun) {
    EXPECT_EQ(&GeometryOf({8, 4, 2}), &GeometryOf({8, 4, 2}));
    EXPECT_NE(&GeometryOf({8, 4, 2}), &GeometryOf({8, 2, 4}));
    game::GridState grid;
    grid.Shape = {6, 3, 2};
    EXPECT_EQ(&GeometryOf(grid.Shape), &GeometryOf({6, 3, 2}));
}

// A shape no loader makes (boxes that do not tile the grid, no box at all) still gives units
// whose cells lie inside the grid, so no caller indexes outside its arrays.
TEST(GridGeometry, ShapesNoPuzzleHasStayInsideTheGrid) {
    const struct {
        int size, boxWidth, boxHeight;
    } odd[] = {{9, 2, 4}, {5, 0, 0}, {12, 3, 3}, {40, 3, 3}};
    for (const auto& shape : odd) {
        const GridGeometry& g = GeometryOf({shape.size, shape.boxWidth, shape.boxHeight});
        for (int cell = 0; cell < g.cells(); ++cell) {
            for (int unit : g.unitsOf(cell)) {
                ASSERT_LT(unit, static_cast<int>(g.units().size()));
                const std::vector<int>& cells = g.unit(unit);
                EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end());
            }
        }
        EXPECT_LE(g.size(), 16);
    }
}

} // namespace

// The unit two cells share is looked for among rows, then columns, then boxes; cells in no common
// unit share none. Units: rows from 0, columns from the size, boxes from twice the size.
TEST(GridGeometry, SharedUnitIsTheFirstUnitHoldingBoth) {
    struct Case {
        int size, boxWidth, boxHeight, a, b, unit;
    };
    const Case cases[] = {
        {9, 3, 3, 0, 8, 0},   // row 1
        {9, 3, 3, 1, 2, 0},   // row 1 and box 1: the row comes first
        {9, 3, 3, 9, 0, 9},   // column 1 and box 1: the column comes first
        {9, 3, 3, 0, 72, 9},  // column 1
        {9, 3, 3, 0, 20, 18}, // row 3, column 3: box 1 only
        {9, 3, 3, 0, 80, -1},
        {6, 3, 2, 0, 8, 12}, // row 2, column 3 of the six-cell grid: its first box
        {6, 3, 2, 0, 9, -1}, // row 2, column 4: the second box
    };
    for (const Case& c : cases) {
        const GridGeometry& g = GeometryOf({c.size, c.boxWidth, c.boxHeight});
        EXPECT_EQ(g.sharedUnit(c.a, c.b), c.unit) << c.a << " " << c.b;
        EXPECT_EQ(g.sharedUnit(c.b, c.a), c.unit) << c.b << " " << c.a;
    }
}
