// Strong links and single places looked up unit by unit, and branches followed by singles over
// one bit-counting scan of the board, cheap enough to run once per placement.
#include "game/engine/hints/chain_links.h"

#include <bit>

namespace game::inline engine::inline hints {

int TwoPlaceUnit(const Board& board, int a, int b, int value) {
    const GridGeometry& geometry = board.geometry();
    // Units come in the order unitsOf gives, and the first that matches wins.
    for (int unit : geometry.unitsOf(a)) {
        int places = 0;
        bool holdsB = false;
        for (int cell : geometry.unit(unit)) {
            if (board.candidates(cell) & ValueBit(value)) {
                ++places;
                holdsB = holdsB || cell == b;
            }
        }
        // `a` lies in every unit of unitsOf(a) and must hold the value too. So when there are
        // exactly two places and one is `b`, the two places are `a` and `b`.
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
        // One place in the unit, and `cell` holds the value, so `cell` is that place.
        if (places == 1 && (board.candidates(cell) & ValueBit(value))) {
            return unit;
        }
    }
    return -1;
}

namespace {

// One pass over the cells and units: the first contradiction, else the first single, naked before
// hidden. A branch calls it once per placement, so it counts places with bit operations rather
// than asking the single finders.
struct Scan {
    std::optional<Contradiction> contradiction;
    std::optional<ChainLink> single;
};

Scan ScanBoard(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    Scan scan;
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const ValueSet candidates = board.candidates(cell);
        // Placed cells have no candidates after Place, so only an empty cell with none left counts
        // as a contradiction.
        if (!board.value(cell) && !candidates) {
            scan.contradiction = Contradiction{.cell = cell};
            return scan;
        }
        // Only empty cells can have one candidate. The first such cell in reading order becomes
        // the single, ahead of any hidden single found below.
        if (!scan.single && std::popcount(candidates) == 1) {
            scan.single = ChainLink{cell, std::countr_zero(candidates) + 1, true};
        }
    }
    for (int unit = 0; unit < static_cast<int>(geometry.units().size()); ++unit) {
        ValueSet placed = 0, once = 0, twice = 0;
        for (int cell : geometry.unit(unit)) {
            const ValueSet candidates = board.candidates(cell);
            placed |= board.value(cell) ? ValueBit(board.value(cell)) : 0;
            // `twice` gathers the values seen in two or more cells. For example, with candidates
            // {1,2}, {2,3} and {3}, `once` becomes {1,2,3} and `twice` becomes {2,3}, so `alone`
            // below is {1}.
            twice |= once & candidates;
            once |= candidates;
        }
        // A value neither placed in the unit nor a candidate of any of its cells has no place
        // left.
        const ValueSet missing = geometry.allValues() & static_cast<ValueSet>(~(placed | once));
        if (missing) {
            scan.contradiction =
                Contradiction{.unit = unit, .value = std::countr_zero(missing) + 1};
            return scan;
        }
        const ValueSet alone = once & static_cast<ValueSet>(~twice);
        if (!scan.single && alone) {
            const int value = std::countr_zero(alone) + 1;
            // The loop does not break, but only one cell of the unit holds a value in `alone`.
            for (int cell : geometry.unit(unit)) {
                if (board.candidates(cell) & ValueBit(value)) {
                    scan.single = ChainLink{cell, value, true};
                }
            }
        }
    }
    return scan;
}

} // namespace

std::optional<Contradiction> FindContradiction(const Board& board) {
    return ScanBoard(board).contradiction;
}

Branch FollowSingles(Board& board, int limit) {
    Branch branch;
    // When the count reaches `limit`, the board is still scanned once more. That way a
    // contradiction on the last board is reported, but nothing more is placed. With `limit` 0 it
    // only scans.
    while (static_cast<int>(branch.placements.size()) <= limit) {
        const Scan scan = ScanBoard(board);
        branch.contradiction = scan.contradiction.has_value();
        if (branch.contradiction || !scan.single ||
            static_cast<int>(branch.placements.size()) == limit) {
            break;
        }
        board.Place(scan.single->cell, scan.single->value);
        branch.placements.push_back(*scan.single);
    }
    return branch;
}

Branch FollowSinglesInWaves(Board& board, int maxWaves) {
    const GridGeometry& geometry = board.geometry();
    Branch branch;
    for (; branch.waves < maxWaves; ++branch.waves) {
        // Checking before each wave means a branch that stops on `maxWaves` has seen
        // contradictions only up to the previous wave; the check after the loop covers the last
        // one.
        if (FindContradiction(board)) {
            branch.contradiction = true;
            return branch;
        }
        // The wave: every naked single, then every hidden single in a cell not already taken.
        std::vector<ChainLink> singles;
        // `taken` keeps a cell from entering the wave twice, for instance as a naked single and
        // again as a hidden one.
        std::vector<bool> taken(geometry.cells(), false);
        for (int cell = 0; cell < geometry.cells(); ++cell) {
            if (!board.value(cell) && std::popcount(board.candidates(cell)) == 1) {
                singles.push_back({cell, std::countr_zero(board.candidates(cell)) + 1, true});
                taken[cell] = true;
            }
        }
        for (int unit = 0; unit < static_cast<int>(geometry.units().size()); ++unit) {
            ValueSet once = 0, twice = 0;
            for (int cell : geometry.unit(unit)) {
                twice |= once & board.candidates(cell);
                once |= board.candidates(cell);
            }
            const ValueSet alone = once & static_cast<ValueSet>(~twice);
            for (int cell : geometry.unit(unit)) {
                const ValueSet mine = board.candidates(cell) & alone;
                if (mine && !taken[cell]) {
                    // A cell alone in its unit for several values takes the lowest one. Any clash
                    // this causes shows when the wave is placed.
                    singles.push_back({cell, std::countr_zero(mine) + 1, true});
                    taken[cell] = true;
                }
            }
        }
        if (singles.empty()) {
            // No contradiction was found above, so the branch ends with `contradiction` false.
            return branch;
        }
        for (const ChainLink& single : singles) {
            // An earlier single of the wave took this one's value away: the board has run into a
            // contradiction already.
            if (!(board.candidates(single.cell) & ValueBit(single.value))) {
                branch.contradiction = true;
                // `waves` is not counted for this cut-short wave, so the clash lies in wave
                // `waves` + 1, and `waveEnds` has no entry for it.
                branch.inWave = true;
                return branch;
            }
            board.Place(single.cell, single.value);
            branch.placements.push_back(single);
        }
        branch.waveEnds.push_back(branch.placements.size());
    }
    // Reached only after `maxWaves` whole waves. With `maxWaves` 0 the loop body never runs, and
    // only this check is made.
    branch.contradiction = FindContradiction(board).has_value();
    return branch;
}

std::vector<ChainLink> ForcingSuppositions(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    std::vector<ChainLink> out;
    // Counting starts at 2, so cells with a single candidate are never supposed.
    for (int count = 2; count <= geometry.size(); ++count) {
        for (int cell = 0; cell < geometry.cells(); ++cell) {
            const ValueSet candidates = board.candidates(cell);
            if (board.value(cell) || std::popcount(candidates) != count) {
                continue;
            }
            for (int v = 1; v <= geometry.size(); ++v) {
                if (candidates & ValueBit(v)) {
                    out.push_back({cell, v, true});
                }
            }
        }
    }
    return out;
}

int CountAnswers(Board board, int limit, long& budget, std::vector<int>* first) {
    // `board` is a copy, so filling it by singles leaves the caller's board as it was.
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
    // The empty cell with the fewest candidates is chosen, the earliest on ties. After singles run
    // out without a contradiction, each empty cell has at least two.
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
            // Only `limit - found` more answers are asked of the child. `first` is passed on only
            // while nothing has been found, so it receives the first answer in value order.
            found += CountAnswers(next, limit - found, budget, found ? nullptr : first);
        }
    }
    return found;
}

} // namespace game::inline engine::inline hints
