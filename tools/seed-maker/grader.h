// The grades of seed puzzles, by the human techniques they need.

#pragma once

#include "tools/seed-maker/seed_string.h"

#include <string>

namespace tools::inline seed_maker {

// Difficulty by the human techniques a puzzle needs:
//   Easy      naked and hidden singles only;
//   Medium    adds locked candidates (pointing, claiming) and naked and hidden pairs;
//   Hard      adds naked and hidden triples, X-wing, swordfish and XY-wing;
//   Devilish  cannot be finished with all of those.
enum class Grade { Easy, Medium, Hard, Devilish };

const char* GradeName(Grade grade);

// Solves a uniquely solvable clue grid the way a person would, always trying the simplest
// technique first, and returns the hardest tier that was needed. When `solved` is given it receives
// the grid as far as the techniques got (0 for cells they could not fill).
Grade GradePuzzle(const Geometry& geometry, const Cells& clues, Cells* solved = nullptr);

} // namespace tools::inline seed_maker
