#include "game/engine/cell_notes.h"

namespace gridlark {

bool ToggleNote(GridState& grid, int row, int column, int value) {
    if (value < 1 || value > grid.XSIZE || !grid.CellText[LayoutIndex(row, column)].empty()) {
        return false;
    }
    grid.Notes[CompactIndex(grid, row, column)] ^= NoteBit(value);
    return true;
}

void RemoveNoteAround(GridState& grid, int row, int column, int value) {
    const NoteMask keep = static_cast<NoteMask>(~NoteBit(value));
    const int boxTop = row / grid.DOWNBOX * grid.DOWNBOX;
    const int boxLeft = column / grid.ACROSSBOX * grid.ACROSSBOX;
    for (int r = 0; r < grid.YSIZE; ++r) {
        for (int c = 0; c < grid.XSIZE; ++c) {
            const bool inBox = r >= boxTop && r < boxTop + grid.DOWNBOX && c >= boxLeft &&
                               c < boxLeft + grid.ACROSSBOX;
            if (r == row || c == column || inBox) {
                grid.Notes[CompactIndex(grid, r, c)] &= keep;
            }
        }
    }
}

void ClearNotes(GridState& grid) {
    grid.Notes.fill(0);
}

CandidateFlags NoteFlags(NoteMask notes, int xsize) {
    CandidateFlags flags{};
    for (int v = 1; v <= xsize; ++v) {
        flags[v - 1] = (notes & NoteBit(v)) != 0 ? 1 : 0;
    }
    return flags;
}

} // namespace gridlark
