// Taking snapshots of the grid, stepping back and forward through them, and restoring one.

#include "game/play/undo_steps.h"

#include <algorithm>

namespace game::inline play {

// SaveUndo stores a snapshot only when Position equals Top (apart from Position 1), so without
// lowering Top here a new entry made after an undo would never be recorded.
void UndoSteps::DropRedoSteps() {
    UndoHistory& h = grid_.Undo;
    if (h.Position != h.Top) {
        h.Top = h.Position;
    }
}

// Only the first size × size texts are compared, for example 81 for a grid 9 cells wide; the notes
// are compared whole.
bool UndoSteps::GridEquals(int snapshot) const {
    const UndoHistory::Snapshot& cells = grid_.Undo.Cells[snapshot];
    const int count = grid_.Shape.size * grid_.Shape.size;
    if (!std::equal(cells.begin(), cells.begin() + count, grid_.CellText.begin())) {
        return false;
    }
    return grid_.Notes == grid_.Undo.Notes[snapshot];
}

bool UndoSteps::SaveUndo() {
    UndoHistory& h = grid_.Undo;
    if (h.Position == 0) {
        return false;
    }
    // Position 1 stores unconditionally because there is no earlier snapshot to compare with;
    // anywhere else, a call made while redo steps remain above Position stores nothing.
    const bool changed = h.Position == 1 || (h.Position == h.Top && !GridEquals(h.Position - 1));
    if (!changed) {
        return false;
    }
    // With the history full, slots 2 onward move down one, dropping snapshot 1, and Position drops
    // to LAST_POSITION - 1, so after the write and increment it is back at LAST_POSITION.
    if (h.Position == LAST_POSITION) {
        std::move(h.Cells.begin() + 2, h.Cells.end(), h.Cells.begin() + 1);
        std::move(h.Notes.begin() + 2, h.Notes.end(), h.Notes.begin() + 1);
        std::move(labels_.UndoCursor.begin() + 2, labels_.UndoCursor.end(),
                  labels_.UndoCursor.begin() + 1);
        h.Position = LAST_POSITION - 1;
    }
    const int count = grid_.Shape.size * grid_.Shape.size;
    std::copy(grid_.CellText.begin(), grid_.CellText.begin() + count, h.Cells[h.Position].begin());
    h.Notes[h.Position] = grid_.Notes;
    labels_.UndoCursor[h.Position] = labels_.CursorLabel;
    ++h.Position;
    // Top only rises here; DropRedoSteps is what lowers it.
    h.Top = std::max(h.Top, h.Position);
    return true;
}

bool UndoSteps::Undo() {
    UndoHistory& h = grid_.Undo;
    if (h.Position <= 1) {
        return false;
    }
    // At the top the grid may hold unrecorded work: it is stored first so redo can come back to
    // it, and the decrement leaves Position on that new snapshot.
    if (h.Position == h.Top && SaveUndo()) {
        --h.Position;
    }
    // Skips snapshots identical to the grid, so the one restored below differs from what is shown.
    while (h.Position > 1 && GridEquals(h.Position - 1)) {
        --h.Position;
    }
    // Snapshot 0 is never recorded: once every older snapshot equals the grid there is nothing
    // left to go back to.
    if (h.Position <= 1) {
        return false;
    }
    // Position ends on the restored snapshot's index, which is why Redo looks at Position + 1.
    --h.Position;
    Restore(h.Position);
    return true;
}

bool UndoSteps::Redo() {
    UndoHistory& h = grid_.Undo;
    // Snapshots at and above the top were never recorded, so the next one must lie below it.
    while (h.Position + 1 < h.Top && GridEquals(h.Position + 1)) {
        ++h.Position;
    }
    if (h.Position >= LAST_POSITION || h.Position + 1 >= h.Top) {
        return false;
    }
    ++h.Position;
    Restore(h.Position);
    return true;
}

// Cells are walked row by row, with k as the flat index, so each text goes into the grid and,
// through its layout index, onto the view.
void UndoSteps::Restore(int snapshot) {
    const UndoHistory::Snapshot& cells = grid_.Undo.Cells[snapshot];
    int k = 0;
    for (int r = 0; r < grid_.Shape.size; ++r) {
        for (int c = 0; c < grid_.Shape.size; ++c, ++k) {
            grid_.CellText[k] = cells[k];
            view_.SetSymbol(LayoutIndex(r, c), cells[k]);
        }
    }
    grid_.Notes = grid_.Undo.Notes[snapshot];
    labels_.CursorLabel = labels_.UndoCursor[snapshot];
}

} // namespace game::inline play
