// The search for a puzzle of a given level, rated by the techniques needed to finish it.

#pragma once

#include "game/engine/grid_geometry.h"
#include "game/engine/puzzle_types.h"
#include "game/engine/random.h"

#include <array>
#include <optional>
#include <vector>

namespace game::inline engine {

// A puzzle made by search: its answer and its clues (0 for a cell to solve), in reading order.
struct FreshPuzzle {
    std::vector<int> solution;
    std::vector<int> clues;
};

// The full grids a search went through, by the level each one's clues came to.
struct FreshTally {
    std::array<int, LEVEL_COUNT> gridsByLevel{};
};

// The level a puzzle is by the hardest technique the hint engine needs to finish it: the singles
// make it Easy, locked candidates and pairs Medium, triples, quads, fish and short wings Hard, and
// anything beyond Devilish.
inline Level LevelOfTier(int tier) {
    return static_cast<Level>(tier);
}

// The level of a puzzle given by its clues (reading order, 0 for a cell to solve), by the hardest
// technique the hint engine needs to finish it; Devilish when the engine cannot finish it.
Level LevelOfClues(const GridGeometry& geometry, const std::vector<int>& clues);

// Looks for a puzzle of `level`: a random full grid, clues taken away in random order as long as
// the answer stays unique and the hint engine (every technique it knows, the answer known to be
// unique) still finishes it with steps no harder than the level; then the next grid while the
// result comes out easier. Every puzzle it gives the hint can follow to the end. Gives up after
// `maxGrids` grids, for a level the engine cannot reach on this shape.
std::optional<FreshPuzzle> SearchFreshPuzzle(const GridGeometry& geometry, Level level,
                                             Random& random, int maxGrids,
                                             FreshTally* tally = nullptr);

} // namespace game::inline engine
