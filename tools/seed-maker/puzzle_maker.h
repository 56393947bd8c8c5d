// Making seed puzzles of a wanted grade from the tool's own fixed random sequence.

#pragma once

#include "tools/seed-maker/grader.h"
#include "tools/seed-maker/seed_string.h"

#include <cstdint>

namespace tools::inline seed_maker {

// A small deterministic generator for the tool (SplitMix64), so every run makes the same grids.
class ToolRandom {
  public:
    explicit ToolRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

struct Puzzle {
    Cells solution;
    Cells clues; // 0 for a cell to solve
    Grade grade;
    int clueCount;
};

// Makes a puzzle of exactly the wanted grade: takes clues away from random solution grids, in
// random order, as long as the solution stays unique and the puzzle needs no harder technique than
// wanted, keeping at least `minClues`. Tries new grids until the result needs the wanted grade.
Puzzle MakePuzzle(const Geometry& geometry, Grade wanted, int minClues, ToolRandom& random);

} // namespace tools::inline seed_maker
