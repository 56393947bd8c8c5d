// Toggling, striking and clearing the player's notes, and a cell's notes as candidate flags.

#include "game/engine/cell_notes.h"

#include "game/engine/grid_geometry.h"

namespace game::inline engine {

// A filled cell is refused, which keeps notes in empty cells only.
bool ToggleNote(GridState& grid, int row, int column, int value) {
    if (value < 1 || value > grid.Shape.size ||
        !grid.CellText[CompactIndex(grid, row, column)].empty()) {
        return false;
    }
    // XOR flips the value's bit, so a second call with the same value takes the note off again.
    grid.Notes[CompactIndex(grid, row, column)] ^= NoteBit(value);
    return true;
}

void RemoveNoteAround(GridState& grid, int row, int column, int value) {
    const GridGeometry& geometry = GeometryOf(grid.Shape);
    // All bits set except the value's, so AND-ing clears just that note and keeps the others.
    const NoteMask keep = static_cast<NoteMask>(~NoteBit(value));
    for (int peer : geometry.peers(geometry.cellAt(row, column))) {
        grid.Notes[peer] &= keep;
    }
    // peers() leaves out the cell itself, so its own note is cleared here.
    grid.Notes[geometry.cellAt(row, column)] &= keep;
}

void ClearNotes(GridState& grid) {
    grid.Notes.fill(0);
}

// Bits above xsize are not looked at.
CandidateFlags NoteFlags(NoteMask notes, int xsize) {
    CandidateFlags flags{};
    for (int v = 1; v <= xsize; ++v) {
        flags[v - 1] = (notes & NoteBit(v)) != 0 ? 1 : 0;
    }
    return flags;
}

} // namespace game::inline engine
