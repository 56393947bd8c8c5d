// Counting a clue grid's solutions on its own, to prove what the solver and hints rely on.

#pragma once

#include "game/engine/grid_geometry.h"

#include <vector>

namespace game::inline engine {

// Counts the solutions of a clue grid (values in reading order, 0 for an empty cell), stopping at
// `limit`. A depth-first search over row, column and box bitsets that always branches on the cell
// with the fewest values left; it shares nothing with the game's own solver or the hint's
// techniques, so it can prove what they rely on. When `solution` is given it receives the first
// solution found.
int CountSolutions(const GridGeometry& geometry, const std::vector<int>& clues, int limit,
                   std::vector<int>* solution = nullptr);

// The first `limit` solutions of a clue grid in the order the same search finds them: two tell
// apart a grid with one answer from one with several, and show where they differ.
std::vector<std::vector<int>> FindSolutions(const GridGeometry& geometry,
                                            const std::vector<int>& clues, int limit);

// True when every row, column and box of a full grid holds each value once.
bool IsSolutionGrid(const GridGeometry& geometry, const std::vector<int>& grid);

} // namespace game::inline engine
