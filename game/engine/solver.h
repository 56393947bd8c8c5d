#pragma once

#include "game/engine/answer_checker.h"
#include "game/engine/grid_display.h"
#include "game/engine/play_ports.h"
#include "platform/system/dialog_service.h"

namespace gridlark {

// The solution command: copies a stored puzzle's solution into the grid, or in solver mode solves
// whatever the player typed by propagation and depth-first guessing, within 100 search cycles.
class Solver {
  public:
    static constexpr int CYCLE_LIMIT = 100;

    Solver(GridState& grid, CellView& view, GridDisplay& display, AnswerChecker& checker,
           PlayScreenPort& screen, platform::DialogService& dialogs)
        : grid_(grid), view_(view), display_(display), checker_(checker), screen_(screen),
          dialogs_(dialogs) {}

    void ShowCompleteSolution();
    void FindSolution();

  private:
    using Snapshot = std::vector<std::string>; // compact index

    Snapshot TakeSnapshot() const;
    void Restore(const Snapshot& snapshot);
    void Place(int row, int column, int value);
    bool Propagate();
    void ShowSolvedCells();

    GridState& grid_;
    CellView& view_;
    GridDisplay& display_;
    AnswerChecker& checker_;
    PlayScreenPort& screen_;
    platform::DialogService& dialogs_;
};

} // namespace gridlark
