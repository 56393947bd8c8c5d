// The puzzle on the clipboard in the one-line form other Sudoku programs use: copied from any grid,
// pasted into a solver grid as one undo step, or pasted on the menu to be played as a new puzzle
// of its type: its clues given and locked, the clock running, saved in the type's folder, but
// never scored.

#include "game/content/pasted_puzzle.h"
#include "game/content/puzzle_line.h"
#include "game/engine/cell_notes.h"
#include "game/engine/symbols.h"
#include "game/play/play_screen.h"

namespace game::inline play {

void PlayScreen::copypuzzle_Click() {
    context_.screen.SetClipboardText(PuzzleLine(grid_, SolverMode()));
    FocusInput();
}

void PlayScreen::pastepuzzle_Click() {
    if (!SolverMode() || GridHidden()) {
        return;
    }
    const PuzzleLineRead read =
        ReadPuzzleLine(context_.screen.ClipboardText(), grid_.Shape.cells(), grid_.Shape.size);
    if (!read.problem.empty()) {
        Inform("Paste puzzle", read.problem);
        FocusInput();
        return;
    }
    undo_.DropRedoSteps();
    undo_.SaveUndo();
    ClearNotes(grid_);
    for (int r = 0; r < grid_.Shape.size; ++r) {
        for (int c = 0; c < grid_.Shape.size; ++c) {
            const int label = LayoutIndex(r, c);
            const int cell = r * grid_.Shape.size + c;
            const int value = read.values[static_cast<std::size_t>(cell)];
            grid_.CellText[cell] =
                value == 0 ? std::string() : std::string(1, SymbolOf(value, grid_.NumbersMode));
            grid_.CellInk[cell] = Ink::Entered;
            view_.SetSymbol(label, grid_.CellText[cell]);
            aidedView_.SetSymbolColour(label, ENTERED_INK);
        }
    }
    RefreshAndCheck();
    FocusInput();
}

bool PlayScreen::OpenClipboardPuzzle() {
    const PastedPuzzle pasted = ReadPastedPuzzle(context_.screen.ClipboardText());
    if (!pasted.problem.empty()) {
        Inform("New puzzle from the clipboard", pasted.problem);
        return false;
    }
    game::CurrentPuzzle& current = context_.current;
    PastedPuzzleGenerator generator(pasted);
    if (!CreatePuzzle(context_.content, PASTED_LEVEL, pasted.type->folder, generator, grid_,
                      current)) {
        return false;
    }
    current.iconIndex = pasted.type->number;
    if (!LoadPuzzle(context_.content, current.DatPath(), current, grid_)) {
        return false;
    }
    grid_.PlayState = PLAYING;
    OpenPuzzle(current, grid_);
    return true;
}

} // namespace game::inline play
