// Seed strings and the grid shape the seed maker works in.

#pragma once

// The seed string, the one-line form in which seed grids are stored, and the grid shape the
// seed maker works in.

#include "game/engine/grid_geometry.h"

#include <string>
#include <vector>

namespace tools::inline seed_maker {

// The grid shape and its units are the engine's, shared with the hint.
using Geometry = game::GridGeometry;

// Values per cell, 0 for empty; row-major.
using Cells = std::vector<int>;

// A seed string: one character per cell, a digit for a clue, a lower-case letter ('a' = 1) for a
// cell to solve.
std::string SeedString(const Cells& solution, const Cells& clues);
void ParseSeed(const std::string& seed, Cells& solution, Cells& clues);

} // namespace tools::inline seed_maker
