#pragma once

#include "game/engine/grid_display.h"
#include "game/engine/play_ports.h"
#include "platform/system/dialog_service.h"

namespace gridlark {

// Decides by the rules alone whether the grid is solved, scores and records a completed puzzle,
// and clears the player's work on reset.
class AnswerChecker {
  public:
    AnswerChecker(GridState& grid, CellView& view, GridDisplay& display, PlayScreenPort& screen,
                  PuzzleRecords& records, platform::DialogService& dialogs)
        : grid_(grid), view_(view), display_(display), screen_(screen), records_(records),
          dialogs_(dialogs) {}

    // Sets CompleteFlag and CheckState, shows or hides the completion picture and, for a puzzle
    // completed in play, runs CompletePuzzle.
    void CheckGrid();
    void CompletePuzzle();
    void ResetPuzzle();

  private:
    GridState& grid_;
    CellView& view_;
    GridDisplay& display_;
    PlayScreenPort& screen_;
    PuzzleRecords& records_;
    platform::DialogService& dialogs_;
};

} // namespace gridlark
