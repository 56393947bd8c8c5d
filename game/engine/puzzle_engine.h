// The engine's operations on one grid, wired together for the play screen.

#pragma once

#include "game/engine/answer_checker.h"
#include "game/engine/grid_display.h"
#include "game/engine/solver.h"

namespace gridlark {

// The engine's operations on one grid, wired together: the play screen owns one, beside its
// GridState, and calls display.RefreshGrid(), checker.CheckGrid(), solver.FindSolution() and the
// rest. The engine decides and draws into the CellView; what follows from its answers (messages,
// the clock, saving, the way back to the menu) is the play screen's.
struct PuzzleEngine {
    PuzzleEngine(GridState& grid, CellView& view)
        : display(grid, view), checker(grid, view, display), solver(grid, view, checker) {}

    PuzzleEngine(const PuzzleEngine&) = delete;
    PuzzleEngine& operator=(const PuzzleEngine&) = delete;

    GridDisplay display;
    AnswerChecker checker;
    Solver solver;
};

} // namespace gridlark
