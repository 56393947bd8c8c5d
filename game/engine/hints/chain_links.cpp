#include "game/engine/hints/chain_links.h"

#include "game/engine/hints/techniques.h"

#include <bit>

namespace gridlark {

int TwoPlaceUnit(const Board& board, int a, int b, int value) {
    const GridGeometry& geometry = board.geometry();
    for (int unit : geometry.unitsOf(a)) {
        int places = 0;
        bool holdsB = false;
        for (int cell : geometry.unit(unit)) {
            if (board.candidates(cell) & ValueBit(value)) {
                ++places;
                holdsB = holdsB || cell == b;
            }
        }
        if (places == 2 && holdsB && (board.candidates(a) & ValueBit(value))) {
            return unit;
        }
    }
    return -1;
}

int SingleUnit(const Board& board, int cell, int value) {
    for (int unit : board.geometry().unitsOf(cell)) {
        int places = 0;
        for (int other : board.geometry().unit(unit)) {
            places += (board.candidates(other) & ValueBit(value)) ? 1 : 0;
        }
        if (places == 1 && (board.candidates(cell) & ValueBit(value))) {
            return unit;
        }
    }
    return -1;
}

std::optional<Contradiction> FindContradiction(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        if (!board.value(cell) && !board.candidates(cell)) {
            return Contradiction{.cell = cell};
        }
    }
    for (int unit = 0; unit < static_cast<int>(geometry.units().size()); ++unit) {
        ValueSet covered = 0;
        for (int cell : geometry.unit(unit)) {
            covered |= board.value(cell) ? ValueBit(board.value(cell)) : board.candidates(cell);
        }
        const ValueSet missing = geometry.allValues() & static_cast<ValueSet>(~covered);
        if (missing) {
            return Contradiction{.unit = unit, .value = std::countr_zero(missing) + 1};
        }
    }
    return std::nullopt;
}

Branch FollowSingles(Board& board, int limit) {
    Branch branch;
    while (!(branch.contradiction = FindContradiction(board).has_value()) &&
           static_cast<int>(branch.placements.size()) < limit) {
        std::optional<Step> single = FindNakedSingle(board);
        if (!single) {
            single = FindHiddenSingle(board);
        }
        if (!single) {
            break;
        }
        board.Place(single->placedCell, single->placedValue);
        branch.placements.push_back({single->placedCell, single->placedValue, true});
    }
    return branch;
}

int CountAnswers(Board board, int limit, long& budget, std::vector<int>* first) {
    if (FollowSingles(board, board.geometry().cells()).contradiction) {
        return 0;
    }
    if (board.Solved()) {
        if (first) {
            *first = board.values();
        }
        return 1;
    }
    const GridGeometry& geometry = board.geometry();
    int pick = -1;
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        if (!board.value(cell) && (pick < 0 || std::popcount(board.candidates(cell)) <
                                                   std::popcount(board.candidates(pick)))) {
            pick = cell;
        }
    }
    int found = 0;
    for (int v = 1; v <= geometry.size() && found < limit && budget > 0; ++v) {
        if (board.candidates(pick) & ValueBit(v)) {
            --budget;
            Board next = board;
            next.Place(pick, v);
            found += CountAnswers(next, limit - found, budget, found ? nullptr : first);
        }
    }
    return found;
}

} // namespace gridlark
