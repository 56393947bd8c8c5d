// The player's own notes: Ctrl with a symbol key toggles one in the cursor cell, an entered symbol
// is struck from the notes around it, and "Clear my notes" takes them all. Each change is one undo
// step.

#include "game/engine/cell_notes.h"
#include "game/engine/grid_geometry.h"
#include "game/engine/symbols.h"
#include "game/play/play_screen.h"
#include "game/play/symbol_keys.h"

#include <algorithm>

namespace game::inline play {

void PlayScreen::ToggleNoteKey(int cell, int keyCode) {
    auto symbol = SymbolOfKeyCode(keyCode, grid_.NumbersMode, grid_.Shape.size);
    // Ctrl+H is the hint, so in letters mode a note is also written by its value's digit (Ctrl+8
    // for H).
    if (!symbol && !grid_.NumbersMode) {
        symbol = SymbolOfKeyCode(keyCode, true, grid_.Shape.size);
    }
    if (!symbol || cell < 0 || !grid_.CellText[cell].empty()) {
        return;
    }
    undo_.DropRedoSteps();
    undo_.SaveUndo();
    const GridGeometry& geometry = GeometryOf(grid_.Shape);
    ToggleNote(grid_, geometry.rowOf(cell), geometry.columnOf(cell), SymbolValue(*symbol));
}

void PlayScreen::NoteEntry(int cell, char symbol) {
    const GridGeometry& geometry = GeometryOf(grid_.Shape);
    // A filled cell keeps no notes of its own.
    grid_.Notes[cell] = 0;
    const int value = SymbolValue(symbol);
    if (removeNotesOnEntry_ && value >= 1 && value <= grid_.Shape.size) {
        RemoveNoteAround(grid_, geometry.rowOf(cell), geometry.columnOf(cell), value);
    }
}

void PlayScreen::ClearAllNotes() {
    if (std::all_of(grid_.Notes.begin(), grid_.Notes.end(), [](NoteMask m) { return m == 0; })) {
        return;
    }
    undo_.DropRedoSteps();
    undo_.SaveUndo();
    ClearNotes(grid_);
}

void PlayScreen::clearnotes_Click() {
    if (!GridHidden() &&
        AskYesNo("Clear my notes", "Are you sure you want to clear all of your own notes?")) {
        ClearAllNotes();
        RefreshAndCheck();
    }
    FocusInput();
}

void PlayScreen::SetRemoveNotesOnEntry(bool on) {
    removeNotesOnEntry_ = on;
    removenotes.Checked = on;
}

} // namespace game::inline play
