// The one-line form of a puzzle that other Sudoku programs exchange.

#pragma once

#include "game/engine/grid_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::inline content {

// The one-line form other Sudoku programs exchange puzzles in: one character a cell, row by row,
// the cell's symbol in the grid's current mode or '.' for an empty cell. Only the givens are the
// puzzle's, unless `withEntries` (a solver grid, whose typed symbols are its puzzle).
std::string PuzzleLine(const GridState& grid, bool withEntries);

// A line read for a grid: each cell's value, 0 for empty, or why the line was refused.
struct PuzzleLineRead {
    std::vector<int> values;
    std::string problem; // empty when the line was read
};

// Reads a line for a grid of `cells` cells holding the values 1..`symbols`: each value as its digit
// or its letter (either case), '.' or '0' for an empty cell; blanks and line breaks anywhere are
// skipped. Anything else refuses the whole line, naming the first character that does not fit, as
// does a line with more or fewer cells than the grid.
PuzzleLineRead ReadPuzzleLine(std::string_view text, int cells, int symbols);

} // namespace game::inline content
