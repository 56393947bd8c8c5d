// Checking the grid against the rules, and clearing the player's work on reset.

#pragma once

#include "game/engine/grid_state.h"

#include <vector>

namespace game::inline engine {

// Decides by the rules alone whether the grid is solved and how the solver should go on, and
// clears the player's work on reset.
class AnswerChecker {
  public:
    explicit AnswerChecker(GridState& grid) : grid_(grid) {}

    // Recomputes the candidates, CompleteFlag and CheckState; returns whether every row, column
    // and box holds each value once.
    bool CheckGrid();
    // Empties every cell that is not a given and the undo history; returns the cells emptied
    // in reading order, for the screen to redraw.
    std::vector<int> ClearEntries();

  private:
    GridState& grid_;
};

} // namespace game::inline engine
