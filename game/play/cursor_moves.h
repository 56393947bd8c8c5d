// Where the arrow keys move the cursor on the grid.

#pragma once

#include <functional>

namespace game::inline play {

enum class CursorMove { Left, Right, Up, Down };

// Whether the cursor may stop on a layout index: a cell of the puzzle (its label shown and not one
// of the black bars of the frame).
using CursorStop = std::function<bool(int layout)>;

// The layout index the cursor reaches from `cell` by one press of an arrow key. It steps through
// the 29 x 29 layout until it reaches a stop:
// - Left wraps from the first column to the last cell of the same row;
// - Right runs on through the hidden columns to the first cell of the next row, and from the
//   last cell of the grid comes back to where it started;
// - Down wraps from the bottom row to the top of the same column, never entering row 28 (the
//   used-symbol row);
// - Up wraps from the top row to the bottom cell of the same column.
// A cursor with no stop on its way stays where it is.
int MoveCursor(int cell, CursorMove move, const CursorStop& stop);

} // namespace game::inline play
