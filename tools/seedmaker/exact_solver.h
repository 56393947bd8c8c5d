#pragma once

#include "tools/seedmaker/geometry.h"

namespace seedmaker {

// Counts the solutions of a clue grid, stopping at `limit`. A depth-first search over row, column
// and box bitsets that always branches on the cell with the fewest values left; it shares nothing
// with the game's own solver, so it can prove what the game relies on. When `solution` is given it
// receives the first solution found.
int CountSolutions(const Geometry& geometry, const Cells& clues, int limit,
                   Cells* solution = nullptr);

// True when every row, column and box of a full grid holds each value once.
bool IsSolutionGrid(const Geometry& geometry, const Cells& grid);

} // namespace seedmaker
