/*
 * Builds puzzles by first filling a random complete grid through backtracking with shuffled
 * candidates. It then blanks cells in shuffled order, keeping each blank only while the puzzle
 * stays uniquely solvable and no harder than wanted. A whole new grid is tried until the final
 * grade equals wanted. All choices draw on one ToolRandom.
 */
#include "tools/seedmaker/puzzle_maker.h"

#include "tools/seedmaker/exact_solver.h"

#include <algorithm>
#include <numeric>

namespace seedmaker {

// Adds a fixed increment to the state, then mixes the result with shift-xor-multiply rounds so
// that neighbouring states give unrelated outputs.
std::uint64_t ToolRandom::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

namespace {

template <typename T>
void Shuffle(std::vector<T>& items, ToolRandom& random) {
    // Fisher-Yates: from the end down, each slot i swaps with a random slot in 0..i, e.g. three
    // items need two swaps.
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        std::swap(items[i], items[random.Below(i + 1)]);
    }
}

bool Fill(const Geometry& geometry, Cells& grid, int cell, ToolRandom& random) {
    if (cell == geometry.cells()) {
        return true;
    }
    std::vector<int> values(geometry.size());
    std::iota(values.begin(), values.end(), 1);
    Shuffle(values, random);
    for (int value : values) {
        bool clash = false;
        for (int peer : geometry.peers(cell)) {
            clash |= grid[peer] == value;
        }
        if (clash) {
            continue;
        }
        grid[cell] = value;
        if (Fill(geometry, grid, cell + 1, random)) {
            return true;
        }
    }
    // Clear the cell before backtracking, so that this stale value does not count as a clash for
    // later tries of earlier cells.
    grid[cell] = 0;
    return false;
}

} // namespace

Cells RandomSolution(const Geometry& geometry, ToolRandom& random) {
    Cells grid(geometry.cells(), 0);
    Fill(geometry, grid, 0, random);
    return grid;
}

Puzzle MakePuzzle(const Geometry& geometry, Grade wanted, int minClues, ToolRandom& random) {
    for (;;) {
        Puzzle puzzle;
        puzzle.solution = RandomSolution(geometry, random);
        puzzle.clues = puzzle.solution;
        puzzle.clueCount = geometry.cells();
        std::vector<int> order(geometry.cells());
        std::iota(order.begin(), order.end(), 0);
        Shuffle(order, random);
        for (int cell : order) {
            if (puzzle.clueCount <= minClues) {
                break;
            }
            const int value = puzzle.clues[cell];
            puzzle.clues[cell] = 0;
            // A limit of 2 is enough to tell unique from ambiguous. A removal that breaks
            // uniqueness or raises the grade above wanted is undone.
            if (CountSolutions(geometry, puzzle.clues, 2) != 1 ||
                GradePuzzle(geometry, puzzle.clues) > wanted) {
                puzzle.clues[cell] = value;
            } else {
                --puzzle.clueCount;
            }
        }
        puzzle.grade = GradePuzzle(geometry, puzzle.clues);
        if (puzzle.grade == wanted) {
            return puzzle;
        }
    }
}

} // namespace seedmaker
