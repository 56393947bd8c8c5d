// Where the play screen shows each cell: its 29 x 29 layout of labels, what each label is, and the
// label the cursor is on.

#pragma once

#include "game/engine/grid_geometry.h"
#include "game/engine/grid_state.h"

#include <array>
#include <cstdint>

namespace game::inline play {

// The play screen's labels form one layout for every grid size: a grid's cell (row, column) is the
// label at row * LAYOUT_STRIDE + column, the frame's bars lie beside the grid, and row 28, below
// every grid, is the used-symbol panel.
inline constexpr int LAYOUT_STRIDE = 29;
inline constexpr int LAYOUT_CELLS = 842;
inline constexpr int PANEL_ROW = 28;

inline constexpr int LayoutIndex(int row, int column) {
    return row * LAYOUT_STRIDE + column;
}

// In the used-symbol panel row the symbol label of value v shows the symbol, the cell's pencil
// caption how many cells hold it.
inline constexpr int PanelIndex(int value) {
    return LayoutIndex(PANEL_ROW, value - 1);
}

// The label of a cell, and the cell at a label, or -1 where the label lies outside the grid.
inline int LabelOf(const GridGeometry& geometry, int cell) {
    return LayoutIndex(geometry.rowOf(cell), geometry.columnOf(cell));
}
int CellOfLabel(const GridGeometry& geometry, int label);

// What a label is on the play screen: a cell of the grid, one of the black bars of the frame, a
// count of the used-symbol panel, or nothing shown.
enum class CellRole : std::uint8_t { Hidden, Cell, Bar, Panel };

// What the play screen keeps of its labels beside the grid.
struct LabelState {
    std::array<CellRole, LAYOUT_CELLS> CellRoles{}; // set when the play screen lays out
    // The cursor's label: a cell of the grid, or a count of the panel, where a mouse click may
    // leave it.
    std::int32_t CursorLabel = 0;
    // The cursor's label when each undo snapshot was taken, restored with it.
    std::array<std::int32_t, UndoHistory::SNAPSHOTS> UndoCursor{};
};

} // namespace game::inline play
