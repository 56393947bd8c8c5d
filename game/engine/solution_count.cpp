// A depth-first search over bitsets that counts or lists a clue grid's solutions.

#include "game/engine/solution_count.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace game::inline engine {
namespace {

// Keeps one bitset per unit: bit v - 1 of used_[u] is set while value v sits in unit u, so a
// cell's taken values are the OR over its units. Place and Remove keep these bitsets in step with
// the grid, and found_ counts complete grids until it reaches limit_.
class Search {
  public:
    // The first `keep` solutions found go into `kept`, when given.
    Search(const GridGeometry& geometry, int limit, std::vector<std::vector<int>>* kept, int keep)
        : g_(geometry), limit_(limit), kept_(kept), keep_(keep), used_(geometry.units().size(), 0) {
    }

    // Fails without changing anything when any unit of the cell already holds the value; this is
    // how a clashing clue is caught.
    bool Place(std::vector<int>& grid, int cell, int value) {
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << (value - 1));
        if (Used(cell) & bit) {
            return false;
        }
        for (int unit : g_.unitsOf(cell)) {
            used_[unit] |= bit;
        }
        grid[cell] = value;
        return true;
    }

    // Clears the value's bit from each unit of the cell, which holds only because Place refused a
    // clash, so no other cell of those units carries the value.
    void Remove(std::vector<int>& grid, int cell) {
        const std::uint16_t bit = static_cast<std::uint16_t>(~(1u << (grid[cell] - 1)));
        for (int unit : g_.unitsOf(cell)) {
            used_[unit] &= bit;
        }
        grid[cell] = 0;
    }

    void Run(std::vector<int>& grid) {
        if (found_ >= limit_) {
            return;
        }
        // Picks the empty cell with the fewest free values. bestCount starts above size, so the
        // first empty cell is always taken, and a count of 0 or 1 ends the scan early because no
        // cell can do better. A cell with 0 values leaves an empty mask, so the loop below tries
        // nothing and this branch dies.
        int best = -1;
        std::uint16_t bestMask = 0;
        int bestCount = g_.size() + 1;
        for (int cell = 0; cell < g_.cells(); ++cell) {
            if (grid[cell]) {
                continue;
            }
            const std::uint16_t mask = Free(cell);
            const int count = std::popcount(mask);
            if (count < bestCount) {
                best = cell;
                bestMask = mask;
                bestCount = count;
                if (count <= 1) {
                    break;
                }
            }
        }
        // No empty cell is left, so every cell is filled without a clash: one solution.
        if (best < 0) {
            if (kept_ && found_ < keep_) {
                kept_->push_back(grid);
            }
            ++found_;
            return;
        }
        // Tries the free values from the lowest up: for mask 0b10100, countr_zero gives 2, so
        // value 3; then mask &= mask - 1 leaves 0b10000, so value 5. Place cannot fail here
        // because the mask holds only free values.
        for (std::uint16_t mask = bestMask; mask && found_ < limit_; mask &= mask - 1) {
            Place(grid, best, std::countr_zero(mask) + 1);
            Run(grid);
            Remove(grid, best);
        }
    }

    int found() const { return found_; }

  private:
    std::uint16_t Used(int cell) const {
        std::uint16_t used = 0;
        for (int unit : g_.unitsOf(cell)) {
            used |= used_[unit];
        }
        return used;
    }

    std::uint16_t Free(int cell) const {
        return static_cast<std::uint16_t>(g_.allValues() & ~Used(cell));
    }

    const GridGeometry& g_;
    int limit_;
    std::vector<std::vector<int>>* kept_;
    int keep_;
    std::vector<std::uint16_t> used_;
    int found_ = 0;
};

// Runs the search on the clues; 0 when they are not a grid's or already clash.
int RunSearch(const GridGeometry& geometry, const std::vector<int>& clues, int limit,
              std::vector<std::vector<int>>* kept, int keep) {
    if (static_cast<int>(clues.size()) != geometry.cells()) {
        return 0;
    }
    Search search(geometry, limit, kept, keep);
    std::vector<int> grid(clues.size(), 0);
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const int value = clues[cell];
        // Rejects a value outside 0..size before Place shifts by it.
        if (value < 0 || value > geometry.size()) {
            return 0;
        }
        if (value && !search.Place(grid, cell, value)) {
            return 0;
        }
    }
    search.Run(grid);
    return search.found();
}

} // namespace

int CountSolutions(const GridGeometry& geometry, const std::vector<int>& clues, int limit,
                   std::vector<int>* solution) {
    std::vector<std::vector<int>> kept;
    // Keeps at most one grid, and only when the caller asked for it.
    const int found = RunSearch(geometry, clues, limit, solution ? &kept : nullptr, 1);
    if (solution && !kept.empty()) {
        *solution = std::move(kept.front());
    }
    return found;
}

std::vector<std::vector<int>> FindSolutions(const GridGeometry& geometry,
                                            const std::vector<int>& clues, int limit) {
    std::vector<std::vector<int>> kept;
    RunSearch(geometry, clues, limit, &kept, limit);
    return kept;
}

bool IsSolutionGrid(const GridGeometry& geometry, const std::vector<int>& grid) {
    if (static_cast<int>(grid.size()) != geometry.cells()) {
        return false;
    }
    // Values are range-checked before the shift, and a unit passes only when its seen bits equal
    // the full value set.
    for (const std::vector<int>& unit : geometry.units()) {
        std::uint32_t seen = 0;
        for (int cell : unit) {
            const int value = grid[cell];
            if (value < 1 || value > geometry.size()) {
                return false;
            }
            seen |= 1u << (value - 1);
        }
        if (seen != geometry.allValues()) {
            return false;
        }
    }
    return true;
}

} // namespace game::inline engine
