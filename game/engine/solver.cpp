#include "game/engine/solver.h"

#include "game/engine/candidates.h"
#include "game/engine/symbols.h"

#include <bit>

namespace gridlark {
namespace {

// A cell and value to try; no cell (compact -1) when there is none.
struct Guess {
    int compact = -1;
    int value = 0;
    bool found() const { return compact >= 0; }
};

struct GuessLevel {
    std::vector<std::string> snapshot; // the grid just before the guess
    int value;
    int layout;
    int compact;
};

bool HasBit(std::int16_t mask, int value) {
    return (static_cast<std::uint16_t>(mask) >> (value - 1)) & 1u;
}

} // namespace

Solver::Snapshot Solver::TakeSnapshot() const {
    Snapshot snapshot;
    for (int r = 0; r < grid_.YSIZE; ++r) {
        for (int c = 0; c < grid_.XSIZE; ++c) {
            snapshot.push_back(grid_.CellText[LayoutIndex(r, c)]);
        }
    }
    return snapshot;
}

void Solver::Restore(const Snapshot& snapshot) {
    int k = 0;
    for (int r = 0; r < grid_.YSIZE; ++r) {
        for (int c = 0; c < grid_.XSIZE; ++c) {
            grid_.CellText[LayoutIndex(r, c)] = snapshot[k++];
        }
    }
}

// Solver placements are always digits; every placement is seen at once by the later tests.
void Solver::Place(int row, int column, int value) {
    grid_.CellText[LayoutIndex(row, column)] = std::string(1, DigitOf(value));
    ComputeCandidateMasks(grid_);
}

// One pass of each kind: single candidates, then values with one place in a row, a column, a box.
// Returns whether anything was placed.
bool Solver::Propagate() {
    const int xsize = grid_.XSIZE;
    const int ysize = grid_.YSIZE;
    int changed = 0;
    auto mask = [&](int r, int c) { return grid_.CandidateMask[r * xsize + c]; };

    for (int r = 0; r < ysize; ++r) {
        for (int c = 0; c < xsize; ++c) {
            if (!grid_.CellText[LayoutIndex(r, c)].empty() ||
                CandidateCount(mask(r, c), xsize) != 1) {
                continue;
            }
            const std::uint32_t bits = static_cast<std::uint16_t>(mask(r, c)) & ((1u << xsize) - 1);
            Place(r, c, std::countr_zero(bits) + 1);
            ++changed;
        }
    }
    // A unit pass: cells are listed as (row, column) pairs in scan order.
    auto unitPass = [&](const std::vector<std::pair<int, int>>& cells) {
        for (int v = 1; v <= xsize; ++v) {
            int count = 0;
            std::pair<int, int> where{};
            for (const auto& [r, c] : cells) {
                if (HasBit(mask(r, c), v)) {
                    ++count;
                    where = {r, c};
                }
            }
            if (count == 1) {
                Place(where.first, where.second, v);
                ++changed;
            }
        }
    };
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < ysize; ++r) {
        cells.clear();
        for (int c = 0; c < xsize; ++c) {
            cells.emplace_back(r, c);
        }
        unitPass(cells);
    }
    for (int c = 0; c < xsize; ++c) {
        cells.clear();
        for (int r = 0; r < ysize; ++r) {
            cells.emplace_back(r, c);
        }
        unitPass(cells);
    }
    for (int b = 0; b < xsize / grid_.ACROSSBOX; ++b) {
        for (int a = 0; a < ysize / grid_.DOWNBOX; ++a) {
            cells.clear();
            for (int r = a * grid_.DOWNBOX; r < (a + 1) * grid_.DOWNBOX; ++r) {
                for (int c = b * grid_.ACROSSBOX; c < (b + 1) * grid_.ACROSSBOX; ++c) {
                    cells.emplace_back(r, c);
                }
            }
            unitPass(cells);
        }
    }
    return changed > 0;
}

void Solver::ShowSolvedCells(const Snapshot& before) {
    int k = 0;
    for (int r = 0; r < grid_.YSIZE; ++r) {
        for (int c = 0; c < grid_.XSIZE; ++c, ++k) {
            const int cell = LayoutIndex(r, c);
            std::string& text = grid_.CellText[cell];
            if (!before[k].empty() || text.empty()) {
                continue;
            }
            text[0] = InMode(text[0], grid_.NumbersMode);
            view_.SetSymbol(cell, text);
            view_.SetSymbolColour(cell, SOLVED_INK);
            grid_.CellInk[cell] = Ink::Solved;
        }
    }
}

Solver::Result Solver::FindSolution(const std::function<void(bool complete)>& cycleChecked) {
    const int xsize = grid_.XSIZE;
    const int cells = xsize * grid_.YSIZE;
    const Snapshot entry = TakeSnapshot();
    std::vector<GuessLevel> stack;
    Guess nextGuess;

    for (int cycle = 1;; ++cycle) {
        if (cycle > CYCLE_LIMIT) {
            Restore(entry);
            return {SolveOutcome::TooManyGuesses, entry};
        }
        ComputeCandidateMasks(grid_);
        while (Propagate()) {
        }
        const bool complete = checker_.CheckGrid();
        cycleChecked(complete);
        if (complete) {
            return {SolveOutcome::Solved, entry};
        }

        bool anyEmpty = false;
        for (int k = 0; k < cells; ++k) {
            anyEmpty = anyEmpty || grid_.CellText[LayoutIndex(k / xsize, k % xsize)].empty();
        }
        nextGuess = Guess{};
        if (grid_.CheckState != CHECK_CONTRADICTION && anyEmpty) {
            for (int k = 0; k < cells && !nextGuess.found(); ++k) {
                const std::uint32_t bits =
                    static_cast<std::uint16_t>(grid_.CandidateMask[k]) & ((1u << xsize) - 1);
                if (bits != 0 && grid_.CellText[LayoutIndex(k / xsize, k % xsize)].empty()) {
                    nextGuess = Guess{k, std::countr_zero(bits) + 1};
                }
            }
        }
        // Backtrack: take back guesses until one of them has a larger value left to try.
        if (!nextGuess.found()) {
            ComputeCandidateMasks(grid_);
            while (!stack.empty() && !nextGuess.found()) {
                GuessLevel level = std::move(stack.back());
                stack.pop_back();
                Restore(level.snapshot);
                ComputeCandidateMasks(grid_);
                for (int v = level.value + 1; v <= xsize && !nextGuess.found(); ++v) {
                    if (HasBit(grid_.CandidateMask[level.compact], v)) {
                        nextGuess = Guess{level.compact, v};
                    }
                }
            }
            if (!nextGuess.found()) {
                Restore(entry);
                return {SolveOutcome::Impossible, entry};
            }
        }
        const int row = nextGuess.compact / xsize;
        const int column = nextGuess.compact % xsize;
        stack.push_back(
            {TakeSnapshot(), nextGuess.value, LayoutIndex(row, column), nextGuess.compact});
        Place(row, column, nextGuess.value);
    }
}

void Solver::CopySolution() {
    for (int r = 0; r < grid_.YSIZE; ++r) {
        for (int c = 0; c < grid_.XSIZE; ++c) {
            const int cell = LayoutIndex(r, c);
            const std::string& solution = grid_.SolutionText[cell];
            if (solution.empty()) {
                continue; // nothing stored for the cell: leave what the player has
            }
            const std::string symbol(1, InMode(solution[0], grid_.NumbersMode));
            grid_.CellText[cell] = symbol;
            view_.SetSymbol(cell, symbol);
        }
    }
}

} // namespace gridlark
