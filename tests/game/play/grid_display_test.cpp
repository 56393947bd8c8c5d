/*
 * Tests how the grid's display and candidate engine react to puzzle contents. Each test builds a
 * rig from a shape and a string of cells, read row by row with '.' for empty, and may set the
 * cursor or a flag. It then calls RefreshGrid and reads the candidate masks and the view's
 * backgrounds, pencil captions and per-value counts. Since RefreshGrid paints from the current
 * state, the cursor and flags are set before it and the rig reloaded before a second refresh.
 */
#include "game/engine/candidates.h"
#include "game/engine/cell_notes.h"
#include "tests/game/engine/engine_rig.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

// Runs each test once for every shape in ALL_SHAPES, naming each instance by its size, as in
// size9.
class DisplayEveryShape : public ::testing::TestWithParam<Shape> {};

INSTANTIATE_TEST_SUITE_P(Shapes, DisplayEveryShape, ::testing::ValuesIn(ALL_SHAPES),
                         [](const auto& info) { return "size" + std::to_string(info.param.size); });

// Maps a row-major cell number of the shape to its layout index; for size 6, k = 7 is row 1,
// column 1.
int CellOf(Shape shape, int k) {
    return LayoutIndex(k / shape.size, k % shape.size);
}

TEST_P(DisplayEveryShape, EmptyGridHasEveryValueEverywhereAndNoColours) {
    const Shape shape = GetParam();
    auto rig = MakeRig(shape);
    rig->labels.CursorLabel = LayoutIndex(shape.size - 1, shape.size - 1);
    rig->display.RefreshGrid();
    // One bit per value: for size 9, (1 << 9) - 1 = 511, every value still a candidate.
    const std::int16_t all = static_cast<std::int16_t>((1 << shape.size) - 1);
    for (int k = 0; k < shape.size * shape.size; ++k) {
        EXPECT_EQ(rig->grid.CandidateMask[k], all) << k;
        // The cursor cell is left out here because it shows CURSOR_BLUE instead.
        if (CellOf(shape, k) != rig->labels.CursorLabel) {
            EXPECT_EQ(rig->view.back[CellOf(shape, k)], WHITE) << k;
        }
    }
    EXPECT_EQ(rig->view.back[rig->labels.CursorLabel], CURSOR_BLUE);
    for (int v = 1; v <= shape.size; ++v) {
        EXPECT_EQ(rig->view.pencil[PanelIndex(v)], "0");
        EXPECT_EQ(rig->view.back[PanelIndex(v)], WHITE);
    }
}

TEST_P(DisplayEveryShape, DigitAndLetterOfOneValueConflictInARow) {
    const Shape shape = GetParam();
    std::string cells(shape.size * shape.size, '.');
    // The digit sits at column 0 and the letter at the last column of row 0; the test expects them
    // to count as the same value, since value 1's count shows 2.
    cells[0] = '1';
    cells[shape.size - 1] = 'A';
    auto rig = MakeRig(shape, cells);
    // The cursor goes to the last row, so neither conflicting cell shows the cursor colour over
    // the red.
    rig->labels.CursorLabel = LayoutIndex(shape.size - 1, 0);
    rig->display.RefreshGrid();
    EXPECT_EQ(rig->view.back[CellOf(shape, 0)], CONFLICT_RED);
    EXPECT_EQ(rig->view.back[CellOf(shape, shape.size - 1)], CONFLICT_RED);
    EXPECT_EQ(rig->view.pencil[PanelIndex(1)], "2");
    // Neither spelling leaves value 1 as a candidate of the row.
    EXPECT_EQ(rig->grid.CandidateMask[1] & 1, 0);
    // Only the row check reports the repeat: the two cells share row 0 but not a column.
    EXPECT_TRUE(RowConflict(rig->grid, 0, 1));
    EXPECT_FALSE(ColumnConflict(rig->grid, 0, 1));
}

TEST_P(DisplayEveryShape, ModeSwitchChangesNoCandidateColourOrCount) {
    const Shape shape = GetParam();
    std::string digits = SolvedGrid(shape);
    // Every third cell is blanked so the grid has empty cells whose candidates can differ.
    for (size_t k = 0; k < digits.size(); k += 3) {
        digits[k] = '.';
    }
    digits[1] = digits[2]; // one repeat, so there is a conflict to compare
    std::string letters = digits;
    for (char& c : letters) {
        if (c != '.') {
            // Adding 16 turns the ASCII digit '1' (49) into 'A' (65), so each given is spelled as
            // its letter.
            c = static_cast<char>(c + 16);
        }
    }
    auto withDigits = MakeRig(shape, digits);
    auto withLetters = MakeRig(shape, letters);
    withDigits->display.RefreshGrid();
    withLetters->display.RefreshGrid();
    // Both spellings must give identical masks, backgrounds and counts.
    EXPECT_EQ(withDigits->grid.CandidateMask, withLetters->grid.CandidateMask);
    EXPECT_EQ(withDigits->view.back, withLetters->view.back);
    for (int v = 1; v <= shape.size; ++v) {
        EXPECT_EQ(withDigits->view.pencil[PanelIndex(v)], withLetters->view.pencil[PanelIndex(v)]);
    }
}

TEST_P(DisplayEveryShape, DeadCellIsMagentaOnlyWithHighlighting) {
    const Shape shape = GetParam();
    // Row 0 holds every value but the last, and the last value sits in column 0 lower down.
    std::string cells(shape.size * shape.size, '.');
    // For size 4, row 0 gets '1', '2', '3' in columns 1 to 3 and cell 12 gets '4', so cell 0 is
    // left with no candidate at all.
    for (int c = 1; c < shape.size; ++c) {
        cells[c] = static_cast<char>('0' + c);
    }
    cells[(shape.size - 1) * shape.size] = static_cast<char>('0' + shape.size);
    auto rig = MakeRig(shape, cells);
    rig->labels.CursorLabel = LayoutIndex(shape.size - 1, shape.size - 1);
    rig->display.RefreshGrid();
    EXPECT_EQ(rig->grid.CandidateMask[0], 0);
    EXPECT_EQ(rig->view.back[0], DEAD_CELL_MAGENTA);
    // With ErrorHighlight off, the same empty-mask cell goes back to white.
    rig->grid.ErrorHighlight = false;
    rig->display.RefreshGrid();
    EXPECT_EQ(rig->view.back[0], WHITE);
}

TEST_P(DisplayEveryShape, CountTurnsGreenAtSizeAndRedAbove) {
    const Shape shape = GetParam();
    std::string cells = SolvedGrid(shape);
    auto rig = MakeRig(shape, cells);
    rig->display.RefreshGrid();
    for (int v = 1; v <= shape.size; ++v) {
        EXPECT_EQ(rig->view.pencil[PanelIndex(v)], std::to_string(shape.size));
        EXPECT_EQ(rig->view.back[PanelIndex(v)], COUNT_FULL_GREEN);
    }
    // Overwrite one cell holding value 2 with value 1: 1 is over, 2 is under.
    const size_t two = cells.find('2');
    cells[two] = '1';
    // Load rereads the changed cells before the next refresh.
    rig->Load(shape, cells);
    rig->display.RefreshGrid();
    EXPECT_EQ(rig->view.pencil[PanelIndex(1)], std::to_string(shape.size + 1));
    EXPECT_EQ(rig->view.back[PanelIndex(1)], COUNT_OVER_RED);
    EXPECT_EQ(rig->view.pencil[PanelIndex(2)], std::to_string(shape.size - 1));
    EXPECT_EQ(rig->view.back[PanelIndex(2)], WHITE);
}

TEST_P(DisplayEveryShape, CursorColourWinsOverConflict) {
    const Shape shape = GetParam();
    std::string cells(shape.size * shape.size, '.');
    cells[0] = '2';
    cells[1] = '2';
    auto rig = MakeRig(shape, cells);
    rig->labels.CursorLabel = LayoutIndex(0, 1);
    rig->display.RefreshGrid();
    EXPECT_EQ(rig->view.back[LayoutIndex(0, 0)], CONFLICT_RED);
    EXPECT_EQ(rig->view.back[LayoutIndex(0, 1)], CURSOR_BLUE);
    // After UnhighlightCurrentCell the test expects white rather than conflict red on the former
    // cursor cell.
    rig->display.UnhighlightCurrentCell();
    EXPECT_EQ(rig->view.back[LayoutIndex(0, 1)], WHITE);
}

TEST(PencilMarks, AppearWithAutoPencilAndFollowTypedSymbols) {
    auto rig = MakeRig(SHAPE9, "123......");
    rig->display.RefreshGrid();
    // Without AutoPencil or a shown mark, empty cells carry no caption.
    EXPECT_EQ(rig->view.pencil[LayoutIndex(0, 3)], "") << "no marks without the pencil command";
    rig->grid.AutoPencil = true;
    rig->display.RefreshGrid();
    // Numbers-mode captions put a space before each value; here 1, 2 and 3 drop out of row 0 and
    // out of box 0, which holds (1, 0).
    EXPECT_EQ(rig->view.pencil[LayoutIndex(0, 3)], " 4 5 6 7 8 9");
    EXPECT_EQ(rig->view.pencil[LayoutIndex(1, 0)], " 4 5 6 7 8 9");
    EXPECT_EQ(rig->view.pencil[LayoutIndex(0, 0)], "") << "a filled cell shows no marks";
    // Typing 4 into (0, 3) removes 4 from the rest of row 0, while (5, 0) keeps it, losing only 1
    // through column 0.
    rig->grid.CellText[game::CompactIndex(rig->grid, 0, 3)] = "4";
    rig->display.RefreshGrid();
    EXPECT_EQ(rig->view.pencil[LayoutIndex(0, 4)], " 5 6 7 8 9");
    EXPECT_EQ(rig->view.pencil[LayoutIndex(0, 3)], "");
    EXPECT_EQ(rig->view.pencil[LayoutIndex(5, 0)], " 2 3 4 5 6 7 8 9") << "other units keep 4";
}

TEST(PencilMarks, ShownMarksStayAndUseLettersInLettersMode) {
    auto rig = MakeRig(SHAPE9, "1..4..7");
    // PencilShown shows marks for a single cell even with AutoPencil off; (8, 8) shares no unit
    // with the givens in row 0, so all nine values remain.
    rig->grid.PencilShown[game::CompactIndex(rig->grid, 8, 8)] =
        true; // marks requested for one cell only
    rig->grid.NumbersMode = false;
    rig->display.RefreshGrid();
    EXPECT_EQ(rig->view.pencil[LayoutIndex(8, 8)], "A B C D E F G H I ");
    EXPECT_EQ(rig->view.pencil[LayoutIndex(0, 1)], "");
    CandidateFlags flags = AllCandidates(rig->grid);
    EliminateInRow(rig->grid, flags, 0);
    // PencilCaption builds the caption from the flags, the size and numbers mode; letters mode
    // writes a space after each letter instead of before.
    EXPECT_EQ(GridDisplay::PencilCaption(flags, 9, true), " 2 3 5 6 8 9");
    EXPECT_EQ(GridDisplay::PencilCaption(flags, 9, false), "B C E F H I ");
}

TEST(Eliminations, EachUnitClearsOnlyItsOwnValues) {
    // 6x6: boxes three wide and two high.
    auto rig = MakeRig(SHAPE6, "1....."
                               "...2.."
                               "3....."
                               ".....4");
    CandidateFlags row = AllCandidates(rig->grid);
    EliminateInRow(rig->grid, row, 1);
    EXPECT_EQ(row, (CandidateFlags{1, 0, 1, 1, 1, 1}));
    CandidateFlags column = AllCandidates(rig->grid);
    EliminateInColumn(rig->grid, column, 0);
    EXPECT_EQ(column, (CandidateFlags{0, 1, 0, 1, 1, 1}));
    CandidateFlags box = AllCandidates(rig->grid);
    EliminateInBox(rig->grid, box, 1, 2); // rows 0-1, columns 0-2: holds 1 only
    EXPECT_EQ(box, (CandidateFlags{0, 1, 1, 1, 1, 1}));
}

TEST(Eliminations, StraySymbolsOutsideTheValuesAreHarmless) {
    // None of these symbols is a value of a size-4 grid, so cell 3 keeps all four candidates (mask
    // 15) and value 1 still counts 0.
    auto rig = MakeRig(SHAPE4, "0@z.");
    rig->display.RefreshGrid();
    EXPECT_EQ(rig->grid.CandidateMask[3], 15);
    EXPECT_EQ(rig->view.pencil[PanelIndex(1)], "0");

    // A symbol that is no value, in the last cell: a contradiction, never complete.
    std::string cells = SolvedGrid(SHAPE4);
    // The last cell holds '0', which is no value, so the check must not report the grid complete.
    cells.back() = '0';
    rig->Load(SHAPE4, cells);
    rig->flow.CheckGrid();
    EXPECT_EQ(rig->grid.CheckState, CHECK_CONTRADICTION);
    EXPECT_EQ(rig->grid.CompleteFlag, 0);
}

TEST(ClearGridModel, EmptiesTextsUndoAndEveryLabel) {
    // Solution text, an undo entry and a stray caption are set first, so that the reset has
    // something to clear.
    auto rig = MakeRig(SHAPE9, SolvedGrid(SHAPE9));
    rig->grid.SolutionText[5] = "3";
    rig->grid.Undo.Cells[7][3] = "4";
    rig->grid.Undo.Position = 8;
    rig->view.pencil[840] = "x";
    rig->display.ClearGridModel();
    EXPECT_TRUE(rig->view.headingsHidden);
    EXPECT_EQ(rig->grid.Undo.Cells[7][3], "");
    EXPECT_EQ(rig->grid.Undo.Position, 1);
    EXPECT_EQ(rig->grid.Undo.Top, 1);
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
        EXPECT_EQ(rig->grid.CellText[cell], "");
        EXPECT_EQ(rig->grid.SolutionText[cell], "");
    }
    // All 841 view labels are reset to a blank caption, no symbol, white on black ink, and hidden.
    for (int i = 0; i < 841; ++i) {
        EXPECT_EQ(rig->view.pencil[i], " ");
        EXPECT_EQ(rig->view.symbol[i], "");
        EXPECT_EQ(rig->view.back[i], WHITE);
        EXPECT_EQ(rig->view.ink[i], BLACK);
        EXPECT_TRUE(rig->view.hidden[i]);
    }
}

} // namespace
