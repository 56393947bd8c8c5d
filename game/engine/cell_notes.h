// The player's own notes in the empty cells, and the changes made to them.

#pragma once

#include "game/engine/candidates.h"
#include "game/engine/grid_state.h"

namespace game::inline engine {

// The player's own notes, kept per cell in GridState::Notes (compact index). Only an empty cell
// holds notes; its notes are shown where its pencil marks would be.

inline int CompactIndex(const GridState& grid, int row, int column) {
    return row * grid.Shape.size + column;
}

inline NoteMask NoteBit(int value) {
    return static_cast<NoteMask>(1u << (value - 1));
}

// Adds or removes `value` (1..Shape.size) in the notes of the empty cell (row, column). False, and
// nothing changed, for a filled cell or a value outside the grid's symbols.
bool ToggleNote(GridState& grid, int row, int column, int value);

// Removes `value` from the notes of every cell that shares a row, column or box with (row, column).
void RemoveNoteAround(GridState& grid, int row, int column, int value);

// Empties the notes of every cell.
void ClearNotes(GridState& grid);

// The notes of a cell as candidate flags, for the pencil caption.
CandidateFlags NoteFlags(NoteMask notes, int xsize);

} // namespace game::inline engine
