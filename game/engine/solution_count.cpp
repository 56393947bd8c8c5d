#include "game/engine/solution_count.h"

#include <bit>
#include <cstdint>

namespace gridlark {
namespace {

class Search {
  public:
    Search(const GridGeometry& geometry, int limit, std::vector<int>* solution)
        : g_(geometry), limit_(limit), solution_(solution), used_(geometry.units().size(), 0) {}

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
        if (best < 0) {
            if (found_++ == 0 && solution_) {
                *solution_ = grid;
            }
            return;
        }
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
    std::vector<int>* solution_;
    std::vector<std::uint16_t> used_;
    int found_ = 0;
};

} // namespace

int CountSolutions(const GridGeometry& geometry, const std::vector<int>& clues, int limit,
                   std::vector<int>* solution) {
    if (static_cast<int>(clues.size()) != geometry.cells()) {
        return 0;
    }
    Search search(geometry, limit, solution);
    std::vector<int> grid(clues.size(), 0);
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const int value = clues[cell];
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

bool IsSolutionGrid(const GridGeometry& geometry, const std::vector<int>& grid) {
    if (static_cast<int>(grid.size()) != geometry.cells()) {
        return false;
    }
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

} // namespace gridlark
