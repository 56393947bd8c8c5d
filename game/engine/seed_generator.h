// The generator that makes a new puzzle by disguising a stored seed grid.

#pragma once

#include "game/engine/puzzle_generator.h"
#include "game/engine/random.h"
#include "game/engine/seed_table.h"

namespace game::inline engine {

// Makes a new puzzle by picking a seed grid of the requested type and level and disguising it:
// symbols relabelled (the highest keeps its label), rows swapped inside bands, columns inside
// stacks, bands and stacks swapped, and square-box grids transposed half of the time. Every move
// keeps the grid valid, the clue count and the solving difficulty.
class SeedGenerator : public PuzzleGenerator {
  public:
    SeedGenerator(Random& random, const SeedTable& seeds) : random_(random), seeds_(seeds) {}

    void GeneratePuzzle(const std::string& levelCode, const std::string& folder,
                        const GridState& grid, WorkGrid& work) override;

  private:
    Random& random_;
    const SeedTable& seeds_;
};

} // namespace game::inline engine
