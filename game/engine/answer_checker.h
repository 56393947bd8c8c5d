// Checking the grid against the rules, and clearing the player's work on reset.

#pragma once

#include "game/engine/grid_display.h"

namespace gridlark {

// Decides by the rules alone whether the grid is solved and how the solver should go on, and
// clears the player's work on reset.
class AnswerChecker {
  public:
    AnswerChecker(GridState& grid, CellView& view, GridDisplay& display)
        : grid_(grid), view_(view), display_(display) {}

    // Recomputes the candidates, CompleteFlag and CheckState; returns whether every row, column
    // and box holds each value once.
    bool CheckGrid();
    // Empties every cell that is not a given and the undo history, and redraws the grid.
    void ClearEntries();

  private:
    GridState& grid_;
    CellView& view_;
    GridDisplay& display_;
};

} // namespace gridlark
