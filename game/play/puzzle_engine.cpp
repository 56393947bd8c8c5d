// The engine's changes to the grid, drawn.

#include "game/play/puzzle_engine.h"

namespace game::inline play {

void PuzzleEngine::ClearEntries() {
    display.ShowSymbols(checker.ClearEntries());
    display.RefreshGrid();
}

void PuzzleEngine::CopySolution() {
    display.ShowSymbols(solver.CopySolution());
}

void PuzzleEngine::ShowSolvedCells(const Solver::Snapshot& before) {
    display.ShowSolvedSymbols(solver.MarkSolvedCells(before));
}

} // namespace game::inline play
