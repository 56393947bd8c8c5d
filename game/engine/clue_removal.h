// Making a puzzle from scratch: a random full grid, and its clues taken away one by one.

#pragma once

#include "game/engine/grid_geometry.h"

#include <functional>
#include <vector>

namespace game::inline engine {

// A whole number 0..n - 1 from the caller's own random source, so each maker keeps its sequence.
using DrawBelow = std::function<int(int n)>;

// A random complete grid (values in reading order): cells filled in reading order, each trying
// the values in a random order and backing up where none fits.
std::vector<int> RandomSolution(const GridGeometry& geometry, const DrawBelow& draw);

// Takes clues from a complete grid one cell at a time, cells in random order, putting a clue back
// when the answer stops being unique or `keep` rejects the clues left, and stops at `minClues`.
// Returns the clues left (0 for a cell to solve).
std::vector<int> RemoveClues(const GridGeometry& geometry, const std::vector<int>& solution,
                             int minClues, const std::function<bool(const std::vector<int>&)>& keep,
                             const DrawBelow& draw);

} // namespace game::inline engine
