#pragma once

#include "game/engine/grid_state.h"
#include "tests/game/engine/grid_shapes.h"

#include <string>

namespace game::inline engine::test {

// A grid as the player has it: `cells` one character per cell in reading order, '.' for an empty
// cell, filled cells given; `solution` the stored answer in the same form, empty in solver mode.
inline game::GridState HintGrid(Shape shape, const std::string& cells,
                                const std::string& solution = "") {
    game::GridState grid;
    grid.Shape = {shape.size, shape.acrossBox, shape.downBox};
    for (int k = 0; k < shape.size * shape.size; ++k) {
        const bool filled = cells[k] != '.';
        grid.CellText[k] = filled ? std::string(1, cells[k]) : std::string();
        grid.CellInk[k] = filled ? game::Ink::Given : game::Ink::Entered;
        grid.SolutionText[k] = solution.empty() ? std::string() : solution.substr(k, 1);
    }
    return grid;
}

} // namespace game::inline engine::test
