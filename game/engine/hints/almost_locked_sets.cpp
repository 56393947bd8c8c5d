// Almost locked sets and the values two of them share.
#include "game/engine/hints/almost_locked_sets.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {
namespace {

// True only when each cell of `a` differs from and sees each cell of `b`; a shared cell fails it,
// and an empty list on either side passes.
bool EverySees(const GridGeometry& geometry, const std::vector<int>& a, const std::vector<int>& b) {
    for (int p : a) {
        for (int q : b) {
            if (p == q || !geometry.Sees(p, q)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::vector<AlmostLockedSet> AlmostLockedSets(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    std::vector<AlmostLockedSet> sets;
    std::vector<std::vector<int>> seen;
    // Each unit gives the subsets of its empty cells; `seen` holds the cell lists already kept,
    // across all units.
    for (int unit = 0; unit < static_cast<int>(geometry.units().size()); ++unit) {
        std::vector<int> open;
        for (int cell : geometry.unit(unit)) {
            if (!board.value(cell)) {
                open.push_back(cell);
            }
        }
        const int n = static_cast<int>(open.size());
        // Each bit of `mask` picks one cell of `open`, so every non-empty subset comes up once;
        // with 9 open cells that is 511 masks, of which only sizes 1 to MAX_SET_CELLS go on.
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            const int size = std::popcount(mask);
            if (size > MAX_SET_CELLS) {
                continue;
            }
            // `values` is the union of the chosen cells' candidates: cells holding {1,2} and {2,3}
            // give {1,2,3}, three values for two cells, so the set is kept.
            AlmostLockedSet set{{}, 0, unit};
            for (int i = 0; i < n; ++i) {
                if (mask & (1u << i)) {
                    set.cells.push_back(open[i]);
                    set.values |= board.candidates(open[i]);
                }
            }
            // Cells of a row within one box are found again in the box: kept once.
            if (std::popcount(set.values) == size + 1 &&
                std::find(seen.begin(), seen.end(), set.cells) == seen.end()) {
                seen.push_back(set.cells);
                sets.push_back(std::move(set));
            }
        }
    }
    // Stable, so sets of equal size stay in unit order; the searches that stop at the first small
    // start rely on smallest first.
    std::stable_sort(sets.begin(), sets.end(),
                     [](const auto& a, const auto& b) { return a.cells.size() < b.cells.size(); });
    return sets;
}

std::vector<int> Holding(const Board& board, const AlmostLockedSet& set, int value) {
    std::vector<int> out;
    for (int cell : set.cells) {
        if (board.candidates(cell) & ValueBit(value)) {
            out.push_back(cell);
        }
    }
    return out;
}

bool SharesACell(const AlmostLockedSet& a, const AlmostLockedSet& b) {
    return std::find_first_of(a.cells.begin(), a.cells.end(), b.cells.begin(), b.cells.end()) !=
           a.cells.end();
}

// Sets sharing a cell, or with no value in common, give 0; otherwise each common value is tested
// by its places in each set.
ValueSet RestrictedCommon(const Board& board, const AlmostLockedSet& a, const AlmostLockedSet& b) {
    const GridGeometry& geometry = board.geometry();
    const ValueSet common = a.values & b.values;
    ValueSet restricted = 0;
    if (!common || SharesACell(a, b)) {
        return 0;
    }
    for (int x = 1; x <= geometry.size(); ++x) {
        if ((common & ValueBit(x)) &&
            EverySees(geometry, Holding(board, a, x), Holding(board, b, x))) {
            restricted |= ValueBit(x);
        }
    }
    return restricted;
}

std::vector<RestrictedLink> RestrictedLinks(const Board& board,
                                            const std::vector<AlmostLockedSet>& sets,
                                            const AlmostLockedSet& set, std::size_t maxCells) {
    std::vector<RestrictedLink> links;
    for (const AlmostLockedSet& other : sets) {
        // A set is skipped by address, so `set` is left out only when it is an element of `sets`
        // itself.
        if (&other == &set || set.cells.size() + other.cells.size() > maxCells) {
            continue;
        }
        if (const ValueSet restricted = RestrictedCommon(board, set, other)) {
            // The link points into `sets`, and stays good only while that vector is neither
            // changed nor freed.
            links.push_back({&other, restricted});
        }
    }
    return links;
}

std::vector<Elimination>
SeeingEveryPlace(const Board& board, const std::vector<const AlmostLockedSet*>& sets, int value) {
    const GridGeometry& geometry = board.geometry();
    std::vector<int> places;
    // Places of all the sets are gathered into one list, in the order of `sets`.
    for (const AlmostLockedSet* set : sets) {
        const std::vector<int> held = Holding(board, *set, value);
        places.insert(places.end(), held.begin(), held.end());
    }
    std::vector<Elimination> removals;
    // Cells are tried in index order; a cell among the places is never removed, and a kept cell
    // must see every place.
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        if ((board.candidates(cell) & ValueBit(value)) &&
            std::find(places.begin(), places.end(), cell) == places.end() &&
            EverySees(geometry, {cell}, places)) {
            removals.push_back({cell, ValueBit(value)});
        }
    }
    return removals;
}

} // namespace game::inline engine::inline hints
