// Fills a random grid by backtracking, then takes clues away while the answer stays unique.

#include "game/engine/clue_removal.h"

#include "game/engine/solution_count.h"

#include <numeric>
#include <utility>

namespace game::inline engine {
namespace {

template <typename T>
void Shuffle(std::vector<T>& items, const DrawBelow& draw) {
    // Walks from the last item down, and swaps each with an item drawn from 0..i (the item itself
    // included), so every ordering can come out.
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        std::swap(items[i], items[draw(i + 1)]);
    }
}

// Recurses once per cell in reading order, and returns true when the whole grid is filled.
bool Fill(const GridGeometry& geometry, std::vector<int>& grid, int cell, const DrawBelow& draw) {
    if (cell == geometry.cells()) {
        return true;
    }
    std::vector<int> values(geometry.size());
    std::iota(values.begin(), values.end(), 1);
    Shuffle(values, draw);
    for (int value : values) {
        bool clash = false;
        // Cells after `cell` are still 0 and no value is 0, so only filled peers can clash.
        for (int peer : geometry.peers(cell)) {
            clash |= grid[peer] == value;
        }
        if (clash) {
            continue;
        }
        grid[cell] = value;
        if (Fill(geometry, grid, cell + 1, draw)) {
            return true;
        }
    }
    // Resets the cell before backing up, so a retry of an earlier cell does not test against a
    // stale value here.
    grid[cell] = 0;
    return false;
}

} // namespace

std::vector<int> RandomSolution(const GridGeometry& geometry, const DrawBelow& draw) {
    std::vector<int> grid(geometry.cells(), 0);
    Fill(geometry, grid, 0, draw);
    return grid;
}

std::vector<int> RemoveClues(const GridGeometry& geometry, const std::vector<int>& solution,
                             int minClues, const std::function<bool(const std::vector<int>&)>& keep,
                             const DrawBelow& draw) {
    std::vector<int> clues = solution;
    int clueCount = geometry.cells();
    std::vector<int> order(geometry.cells());
    std::iota(order.begin(), order.end(), 0);
    Shuffle(order, draw);
    for (int cell : order) {
        // With minClues 0 this never stops early, and every cell is tried once.
        if (clueCount <= minClues) {
            break;
        }
        const int value = clues[cell];
        clues[cell] = 0;
        // Any count other than 1 (several answers, or none) puts the clue back, and so does a veto
        // from keep.
        if (CountSolutions(geometry, clues, 2) != 1 || !keep(clues)) {
            clues[cell] = value;
        } else {
            --clueCount;
        }
    }
    return clues;
}

} // namespace game::inline engine
