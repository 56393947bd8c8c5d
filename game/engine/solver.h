// The solution command: a stored puzzle's solution copied, or a solver grid solved by search.

#pragma once

#include "game/engine/answer_checker.h"

#include <functional>
#include <string>
#include <vector>

namespace game::inline engine {

// How a search for a solution ended.
enum class SolveOutcome { Solved, TooManyGuesses, Impossible };

// The solution command: copies a stored puzzle's solution into the grid, or in solver mode solves
// whatever the player typed by propagation and depth-first guessing, within 100 search cycles.
class Solver {
  public:
    static constexpr int CYCLE_LIMIT = 100;
    using Snapshot = std::vector<std::string>; // the cells in reading order

    struct Result {
        SolveOutcome outcome;
        Snapshot before; // the cells as the player left them
    };

    Solver(GridState& grid, AnswerChecker& checker) : grid_(grid), checker_(checker) {}

    // Each cycle propagates, checks the grid and tells `cycleChecked` whether it is complete, then
    // guesses or backtracks. A search that fails leaves the grid as it was.
    Result FindSolution(const std::function<void(bool complete)>& cycleChecked);
    // Cells that were empty `before` and are filled now take their symbols in the current mode and
    // the solved ink; returns them in reading order, for the screen to redraw.
    std::vector<int> MarkSolvedCells(const Snapshot& before);
    // A stored puzzle's solution, in the current mode, over every cell that has one; returns those
    // cells in reading order.
    std::vector<int> CopySolution();

  private:
    Snapshot TakeSnapshot() const;
    void Restore(const Snapshot& snapshot);
    void Place(int row, int column, int value);
    bool Propagate();

    GridState& grid_;
    AnswerChecker& checker_;
};

} // namespace game::inline engine
