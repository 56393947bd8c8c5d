#pragma once

#include "game/engine/answer_checker.h"
#include "game/engine/grid_display.h"
#include "game/engine/solver.h"

namespace gridlark {

// The engine's operations on one grid, wired together: the play screen owns one, beside its
// GridState, and calls display.RefreshGrid(), checker.CheckGrid(), solver.ShowCompleteSolution()
// and the rest.
struct PuzzleEngine {
    PuzzleEngine(GridState& grid, CellView& view, PlayScreenPort& screen, PuzzleRecords& records,
                 platform::DialogService& dialogs)
        : display(grid, view), checker(grid, view, display, screen, records, dialogs),
          solver(grid, view, display, checker, screen, dialogs) {}

    PuzzleEngine(const PuzzleEngine&) = delete;
    PuzzleEngine& operator=(const PuzzleEngine&) = delete;

    GridDisplay display;
    AnswerChecker checker;
    Solver solver;
};

} // namespace gridlark
