// The puzzle on the clipboard in the one-line form other Sudoku programs use: copied from any grid,
// pasted into a solver grid as one undo step.

#include "game/engine/cell_notes.h"
#include "game/engine/symbols.h"
#include "game/play/form1.h"
#include "game/play/puzzle_line.h"

namespace gridlark {

void Form1::copypuzzle_Click() {
    context_.screen.SetClipboardText(PuzzleLine(grid_, SolverMode()));
    FocusInput();
}

void Form1::pastepuzzle_Click() {
    if (!SolverMode() || GridHidden()) {
        return;
    }
    const PuzzleLineRead read =
        ReadPuzzleLine(context_.screen.ClipboardText(), grid_.XSIZE * grid_.YSIZE, grid_.XSIZE);
    if (!read.problem.empty()) {
        Inform("Paste puzzle", read.problem);
        FocusInput();
        return;
    }
    undo_.DropRedoSteps();
    undo_.SaveUndo();
    ClearNotes(grid_);
    for (int r = 0; r < grid_.YSIZE; ++r) {
        for (int c = 0; c < grid_.XSIZE; ++c) {
            const int cell = LayoutIndex(r, c);
            const int value = read.values[static_cast<std::size_t>(r * grid_.XSIZE + c)];
            grid_.CellText[cell] =
                value == 0 ? std::string() : std::string(1, SymbolOf(value, grid_.NumbersMode));
            grid_.CellInk[cell] = Ink::Entered;
            view_.SetSymbol(cell, grid_.CellText[cell]);
            aidedView_.SetSymbolColour(cell, ENTERED_INK);
        }
    }
    RefreshAndCheck();
    FocusInput();
}

} // namespace gridlark
