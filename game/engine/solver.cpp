// The solution command's propagation, guesses and snapshots, and the copy of a stored solution.

#include "game/engine/solver.h"

#include "game/engine/candidates.h"
#include "game/engine/grid_geometry.h"
#include "game/engine/symbols.h"

#include <algorithm>
#include <bit>

namespace game::inline engine {
namespace {

// A cell and value to try; no cell (-1) when there is none.
struct Guess {
    int cell = -1;
    int value = 0;
    bool found() const { return cell >= 0; }
};

// One open guess: the cells as they were before it, so backtracking can undo the guess and
// everything propagated after it, plus the value tried at that cell.
struct GuessLevel {
    std::vector<std::string> snapshot; // the grid just before the guess
    int value;
    int cell;
};

// The mask is cast to unsigned before shifting, so a negative int16 brings in no sign bits; bit
// value - 1 stands for the value.
bool HasBit(std::int16_t mask, int value) {
    return (static_cast<std::uint16_t>(mask) >> (value - 1)) & 1u;
}

} // namespace

Solver::Snapshot Solver::TakeSnapshot() const {
    const int cells = grid_.Shape.size * grid_.Shape.size;
    return Snapshot(grid_.CellText.begin(), grid_.CellText.begin() + cells);
}

void Solver::Restore(const Snapshot& snapshot) {
    std::copy(snapshot.begin(), snapshot.end(), grid_.CellText.begin());
}

// Solver placements are always digits; every placement is seen at once by the later tests.
void Solver::Place(int row, int column, int value) {
    grid_.CellText[row * grid_.Shape.size + column] = std::string(1, DigitOf(value));
    ComputeCandidateMasks(grid_);
}

// One pass of each kind: single candidates, then values with one place in a row, a column, a box.
// Boxes are visited stack by stack, top to bottom. Returns whether anything was placed.
bool Solver::Propagate() {
    const GridGeometry& geometry = GeometryOf(grid_.Shape);
    const int size = geometry.size();
    int changed = 0;
    auto place = [&](int cell, int value) {
        Place(geometry.rowOf(cell), geometry.columnOf(cell), value);
        ++changed;
    };

    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const std::int16_t mask = grid_.CandidateMask[cell];
        // A cell qualifies only while it is empty and has exactly one candidate; the mask is cut
        // to the value bits before its lowest bit gives the value.
        if (grid_.CellText[cell].empty() && CandidateCount(mask, size) == 1) {
            const std::uint32_t bits = static_cast<std::uint16_t>(mask) & geometry.allValues();
            place(cell, std::countr_zero(bits) + 1);
        }
    }
    // For each value, counts the unit's cells that still list it; exactly one means the value can
    // only go there.
    auto unitPass = [&](const std::vector<int>& cells) {
        for (int v = 1; v <= size; ++v) {
            int count = 0;
            int where = -1;
            for (int cell : cells) {
                if (HasBit(grid_.CandidateMask[cell], v)) {
                    ++count;
                    where = cell;
                }
            }
            if (count == 1) {
                place(where, v);
            }
        }
    };
    for (int r = 0; r < size; ++r) {
        unitPass(geometry.row(r));
    }
    for (int c = 0; c < size; ++c) {
        unitPass(geometry.column(c));
    }
    for (int stack = 0; stack < geometry.stacks(); ++stack) {
        for (int band = 0; band < geometry.bands(); ++band) {
            unitPass(geometry.box(geometry.boxAt(band, stack)));
        }
    }
    return changed > 0;
}

// Walks only the snapshot's cells: a cell that was empty in it and is filled now was placed by the
// search.
std::vector<int> Solver::MarkSolvedCells(const Snapshot& before) {
    std::vector<int> solved;
    for (int cell = 0; cell < static_cast<int>(before.size()); ++cell) {
        std::string& text = grid_.CellText[cell];
        if (!before[cell].empty() || text.empty()) {
            continue;
        }
        text[0] = InMode(text[0], grid_.NumbersMode);
        grid_.CellInk[cell] = Ink::Solved;
        solved.push_back(cell);
    }
    return solved;
}

Solver::Result Solver::FindSolution(const std::function<void(bool complete)>& cycleChecked) {
    const GridGeometry& geometry = GeometryOf(grid_.Shape);
    const int xsize = geometry.size();
    const int cells = geometry.cells();
    // entry is both the grid restored on failure and the before-state returned in every Result.
    const Snapshot entry = TakeSnapshot();
    std::vector<GuessLevel> stack;
    Guess nextGuess;

    for (int cycle = 1;; ++cycle) {
        // Each cycle that does not return ends by placing one guess, so CYCLE_LIMIT bounds the
        // guesses; cycle 101 gives up and puts the player's cells back.
        if (cycle > CYCLE_LIMIT) {
            Restore(entry);
            return {SolveOutcome::TooManyGuesses, entry};
        }
        ComputeCandidateMasks(grid_);
        // Repeats passes until one places nothing.
        while (Propagate()) {
        }
        const bool complete = checker_.CheckGrid();
        cycleChecked(complete);
        if (complete) {
            return {SolveOutcome::Solved, entry};
        }

        bool anyEmpty = false;
        for (int k = 0; k < cells; ++k) {
            anyEmpty = anyEmpty || grid_.CellText[k].empty();
        }
        nextGuess = Guess{};
        // A new guess is made only when the checker found no contradiction and some cell is empty.
        // It takes the first empty cell in reading order that still has candidates, with its
        // lowest value.
        if (grid_.CheckState != CHECK_CONTRADICTION && anyEmpty) {
            for (int k = 0; k < cells && !nextGuess.found(); ++k) {
                const std::uint32_t bits =
                    static_cast<std::uint16_t>(grid_.CandidateMask[k]) & geometry.allValues();
                if (bits != 0 && grid_.CellText[k].empty()) {
                    nextGuess = Guess{k, std::countr_zero(bits) + 1};
                }
            }
        }
        // Backtrack: take back guesses until one of them has a larger value left to try.
        if (!nextGuess.found()) {
            ComputeCandidateMasks(grid_);
            // Pops guesses one by one. Each pop restores the cells from before that guess and
            // recomputes the masks, then looks for a value above the one last tried at that cell.
            // For example, after value 2 failed at a cell of a 9 grid, values 3..9 are tested
            // there; a level with none of them is discarded too.
            while (!stack.empty() && !nextGuess.found()) {
                GuessLevel level = std::move(stack.back());
                stack.pop_back();
                Restore(level.snapshot);
                ComputeCandidateMasks(grid_);
                for (int v = level.value + 1; v <= xsize && !nextGuess.found(); ++v) {
                    if (HasBit(grid_.CandidateMask[level.cell], v)) {
                        nextGuess = Guess{level.cell, v};
                    }
                }
            }
            // Every value at every guess level is used up, so the player's entry has no solution.
            if (!nextGuess.found()) {
                Restore(entry);
                return {SolveOutcome::Impossible, entry};
            }
        }
        const int row = geometry.rowOf(nextGuess.cell);
        const int column = geometry.columnOf(nextGuess.cell);
        // The snapshot is taken before Place, so restoring it removes this guess and all that
        // followed it.
        stack.push_back({TakeSnapshot(), nextGuess.value, nextGuess.cell});
        Place(row, column, nextGuess.value);
    }
}

// Overwrites every cell that has a stored solution, the player's own entries included, spelt in
// the current mode.
std::vector<int> Solver::CopySolution() {
    std::vector<int> copied;
    for (int cell = 0; cell < grid_.Shape.size * grid_.Shape.size; ++cell) {
        const std::string& solution = grid_.SolutionText[cell];
        if (solution.empty()) {
            continue; // nothing stored for the cell: leave what the player has
        }
        grid_.CellText[cell] = std::string(1, InMode(solution[0], grid_.NumbersMode));
        copied.push_back(cell);
    }
    return copied;
}

} // namespace game::inline engine
