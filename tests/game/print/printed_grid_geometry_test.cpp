// Where the cells and symbols of printed grids land, to within half a point. The offsets below were
// worked by hand from the layout rule: with cell size c, column i starts c * i + 3 * (i div
// ACROSSBOX) right of the grid's reference point and row j sits c * (YSIZE - 1 - j) - 3 * (j div
// DOWNBOX) above it, so a 3-point gap follows every ACROSSBOX columns and every DOWNBOX rows.

#include "tests/game/print/page_marks.h"
#include "tests/game/print/print_rig.h"

#include <cmath>
#include <gtest/gtest.h>

namespace game::inline print::test {
namespace {

using platform::MessageAnswer;

struct GeometryCase {
    const char* folder;
    int size;
    double cell;
    std::vector<double> columnLeft; // from the reference point's x, by column
    std::vector<double> rowBottom;  // from the reference point's y, by row (row 0 on top)
};

void PrintTo(const GeometryCase& c, std::ostream* out) {
    *out << c.folder;
}

const GeometryCase GEOMETRY_CASES[] = {
    // 9x9, 25-point cells, 3 x 3 boxes: gaps after columns 2, 5 and rows 2, 5.
    {"Book1",
     9,
     25,
     {0, 25, 50, 78, 103, 128, 156, 181, 206},
     {200, 175, 150, 122, 97, 72, 44, 19, -6}},
    // 8x8, 28-point cells, boxes 4 wide and 2 high: a gap after column 3, after rows 1, 3 and 5.
    {"Book2", 8, 28, {0, 28, 56, 84, 115, 143, 171, 199}, {196, 168, 137, 109, 78, 50, 19, -9}},
    // 6x6, 38-point cells, boxes 3 wide and 2 high: a gap after column 2, after rows 1 and 3.
    {"Book3", 6, 38, {0, 38, 76, 117, 155, 193}, {190, 152, 111, 73, 32, -6}},
    // 4x4, 56-point cells, 2 x 2 boxes: a gap after column 1 and after row 1.
    {"Book4", 4, 56, {0, 56, 115, 171}, {168, 112, 53, -3}},
};

class PrintedGridGeometry : public ::testing::TestWithParam<GeometryCase> {};

INSTANTIATE_TEST_SUITE_P(Shapes, PrintedGridGeometry, ::testing::ValuesIn(GEOMETRY_CASES),
                         [](const auto& info) { return std::string(info.param.folder); });

bool Near(double a, double b) {
    return std::abs(a - b) <= 0.5;
}

// Checks one grid drawn at (x, y): every cell's square, and its text (a blank for an empty cell) at
// (left + 4, bottom + 3).
void ExpectGridAt(const GeometryCase& c, const PageMarks& marks, double x, double y) {
    for (int row = 0; row < c.size; ++row) {
        for (int column = 0; column < c.size; ++column) {
            const double left = x + c.columnLeft[column];
            const double bottom = y + c.rowBottom[row];
            SCOPED_TRACE("grid at " + std::to_string(x) + "," + std::to_string(y) + ", row " +
                         std::to_string(row) + " column " + std::to_string(column));
            const auto squares =
                std::count_if(marks.rectangles.begin(), marks.rectangles.end(), [&](const auto& r) {
                    return Near(r.x, left) && Near(r.y, bottom) && Near(r.width, c.cell) &&
                           Near(r.height, c.cell);
                });
            EXPECT_EQ(squares, 1);
            const bool symbol =
                std::any_of(marks.textOrigins.begin(), marks.textOrigins.end(), [&](const auto& p) {
                    return Near(p.x, left + 4) && Near(p.y, bottom + 3);
                });
            EXPECT_TRUE(symbol);
        }
    }
}

TEST_P(PrintedGridGeometry, CellsAndSymbolsSitWhereTheLayoutPutsThem) {
    const GeometryCase& c = GetParam();
    PrintRig rig("Quorrin", c.folder);
    ASSERT_EQ(rig.grid.Shape.size, c.size);
    rig.content.dialogs.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(rig.printer.MakeDocument(rig.Request()));

    const PageMarks puzzles = PageMarksOf(rig.Document(), 1);
    EXPECT_EQ(puzzles.rectangles.size(), static_cast<size_t>(4 * c.size * c.size))
        << "four copies of the grid and nothing else drawn as a rectangle";
    for (auto [x, y] : {std::pair{40, 475}, {330, 475}, {40, 175}, {330, 175}}) {
        ExpectGridAt(c, puzzles, x, y);
    }

    const PageMarks solution = PageMarksOf(rig.Document(), 2);
    EXPECT_EQ(solution.rectangles.size(), static_cast<size_t>(c.size * c.size));
    ExpectGridAt(c, solution, 185, 325);
}

} // namespace
} // namespace game::inline print::test
