// What a screen reader says for each cell of the grid.

#pragma once

#include "game/engine/grid_state.h"

#include <string>

namespace game::inline play {

// What a screen reader says for the grid cell at `layout`: its row and column from 1, its symbol
// in the current mode or "empty", and where a symbol came from, e.g. "Row 3, column 5, 7, given";
// then "conflict" for a symbol shown as one, or the player's notes of an empty cell, e.g.
// "Row 2, column 1, empty, notes 1 4".
std::string CellAccessibleName(const GridState& grid, int layout);

} // namespace game::inline play
