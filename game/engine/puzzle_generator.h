// The interface every maker of new puzzles offers, and the grid it fills in.

#pragma once

#include "game/engine/grid_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace game::inline engine {

// The generator's output: one character code per cell in compact index order. A digit '1'..'9' is a
// clue of that value; a lower-case letter 'a'..'i' is a cell to solve whose value is its position
// in the alphabet ('a' = 1).
using WorkGrid = std::array<std::uint16_t, GRID_CELLS>;

// Makes the grid of a new puzzle for the geometry already set in `grid`. `levelCode` is the menu's
// level letter ("E", "M", "H", "N"), `folder` the puzzle type's folder ("Book1".."Book4").
class PuzzleGenerator {
  public:
    virtual ~PuzzleGenerator() = default;
    virtual void GeneratePuzzle(const std::string& levelCode, const std::string& folder,
                                const GridState& grid, WorkGrid& work) = 0;
};

} // namespace game::inline engine
