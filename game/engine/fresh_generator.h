// The generator of fresh puzzles, each made by search rather than from a stored seed.

#pragma once

#include "game/engine/puzzle_generator.h"
#include "game/engine/random.h"

#include <cstdint>

namespace game::inline engine {

// Makes each new puzzle by search (SearchFreshPuzzle) instead of disguising a stored seed, so no
// two are the same puzzle relabelled. It draws from a sequence of its own, started from `seed`.
// A type is only made at the levels it offers; any other level asks for its Easy puzzles, as the
// seed lists do. A level the search does not reach within `gridsPerPuzzle` full grids (one the
// hint engine's techniques cannot tell apart on that shape) is made by `outOfReach` instead.
class FreshGenerator : public PuzzleGenerator {
  public:
    static constexpr int GRIDS_PER_PUZZLE = 400;

    FreshGenerator(std::uint64_t seed, PuzzleGenerator& outOfReach,
                   int gridsPerPuzzle = GRIDS_PER_PUZZLE)
        : random_(seed), outOfReach_(outOfReach), gridsPerPuzzle_(gridsPerPuzzle) {}

    void GeneratePuzzle(const std::string& levelCode, const std::string& folder,
                        const GridState& grid, WorkGrid& work) override;

  private:
    Random random_;
    PuzzleGenerator& outOfReach_;
    int gridsPerPuzzle_;
};

} // namespace game::inline engine
