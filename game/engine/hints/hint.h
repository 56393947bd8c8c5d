#pragma once

#include "game/engine/grid_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gridlark {

// The next step for a stuck player, in words, with the cells it concerns.
struct Hint {
    std::string Sentence; // one sentence shown to the player
    std::vector<std::int32_t>
        Cells; // layout indices (LayoutIndex(row, column)) of the cells involved
};

// The simplest next step on the grid as the player has it: a wrong entry first, then the first
// step of the simplest technique that applies to the candidates of the filled cells. Changes
// nothing.
Hint FindHint(const GridState& grid);

} // namespace gridlark
