// The engine's operations on one grid, wired to the screen's display of it.

#pragma once

#include "game/engine/answer_checker.h"
#include "game/engine/solver.h"
#include "game/play/grid_display.h"

namespace game::inline play {

// The engine's operations on one grid, wired to its display: the play screen owns one, beside its
// GridState, and calls display.RefreshGrid(), checker.CheckGrid(), solver.FindSolution() and the
// rest. The engine decides and changes the grid alone; the operations below also draw the cells
// it changed. What follows from its answers (messages, the clock, saving, the way back to the
// menu) is the play screen's.
struct PuzzleEngine {
    PuzzleEngine(GridState& grid, LabelState& labels, CellView& view)
        : display(grid, labels, view), checker(grid), solver(grid, checker) {}

    PuzzleEngine(const PuzzleEngine&) = delete;
    PuzzleEngine& operator=(const PuzzleEngine&) = delete;

    // The player's work cleared, and the grid redrawn.
    void ClearEntries();
    // A stored puzzle's solution shown over the player's work.
    void CopySolution();
    // The cells a search filled shown in the solved ink.
    void ShowSolvedCells(const Solver::Snapshot& before);

    GridDisplay display;
    AnswerChecker checker;
    Solver solver;
};

} // namespace game::inline play
