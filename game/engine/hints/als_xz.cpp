// Two almost locked sets joined by a value only one of them can hold (ALS-XZ).
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {
namespace {

// Larger sets make steps a player can hardly check; the forcing step covers what they would find.
constexpr int MAX_SET_CELLS = 3;
// Two sets of more cells take more words than a hint below the grid has room for.
constexpr std::size_t MAX_PAIR_CELLS = 4;

// Cells of one unit that hold between them one candidate more than they are many: were one value
// taken from them, the rest would fill them.
struct AlmostLockedSet {
    std::vector<int> cells;
    ValueSet values;
    int unit;
};

std::vector<AlmostLockedSet> AlmostLockedSets(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    std::vector<AlmostLockedSet> sets;
    std::vector<std::vector<int>> seen;
    for (int unit = 0; unit < static_cast<int>(geometry.units().size()); ++unit) {
        std::vector<int> open;
        for (int cell : geometry.unit(unit)) {
            if (!board.value(cell)) {
                open.push_back(cell);
            }
        }
        const int n = static_cast<int>(open.size());
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            const int size = std::popcount(mask);
            if (size > MAX_SET_CELLS) {
                continue;
            }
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
    std::stable_sort(sets.begin(), sets.end(),
                     [](const auto& a, const auto& b) { return a.cells.size() < b.cells.size(); });
    return sets;
}

// The cells of `set` that can hold `value`.
std::vector<int> Holding(const Board& board, const AlmostLockedSet& set, int value) {
    std::vector<int> out;
    for (int cell : set.cells) {
        if (board.candidates(cell) & ValueBit(value)) {
            out.push_back(cell);
        }
    }
    return out;
}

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

// Two almost locked sets with no cell in common, and a value x in both whose every place in one
// sees every place in the other: x is in one set at most, and the set without it would be filled
// by its other values. So another value z of both sets lies in one of them, and leaves every cell
// outside them that sees all of z's places in both. The fewest cells win, then the first pair
// found (sets in unit order, values ascending).
std::optional<Step> FindAlsXz(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const std::vector<AlmostLockedSet> sets = AlmostLockedSets(board);
    std::optional<Step> best;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (std::size_t j = i + 1; j < sets.size(); ++j) {
            const AlmostLockedSet& a = sets[i];
            const AlmostLockedSet& b = sets[j];
            if (a.cells.size() + b.cells.size() > MAX_PAIR_CELLS ||
                (best && a.cells.size() + b.cells.size() >= best->baseCells.size())) {
                continue;
            }
            const ValueSet common = a.values & b.values;
            if (std::popcount(common) < 2 ||
                std::find_first_of(a.cells.begin(), a.cells.end(), b.cells.begin(),
                                   b.cells.end()) != a.cells.end()) {
                continue;
            }
            for (int x = 1; x <= geometry.size(); ++x) {
                if (!(common & ValueBit(x)) ||
                    !EverySees(geometry, Holding(board, a, x), Holding(board, b, x))) {
                    continue;
                }
                for (int z = 1; z <= geometry.size(); ++z) {
                    if (z == x || !(common & ValueBit(z))) {
                        continue;
                    }
                    std::vector<int> places = Holding(board, a, z);
                    const std::vector<int> inB = Holding(board, b, z);
                    places.insert(places.end(), inB.begin(), inB.end());
                    Step step;
                    for (int cell = 0; cell < geometry.cells(); ++cell) {
                        if ((board.candidates(cell) & ValueBit(z)) &&
                            std::find(places.begin(), places.end(), cell) == places.end() &&
                            EverySees(geometry, {cell}, places)) {
                            step.eliminations.push_back({cell, ValueBit(z)});
                        }
                    }
                    if (step.eliminations.empty()) {
                        continue;
                    }
                    step.technique = Technique::AlsXz;
                    step.baseCells = a.cells;
                    step.firstSetSize = a.cells.size();
                    step.baseCells.insert(step.baseCells.end(), b.cells.begin(), b.cells.end());
                    step.units = {a.unit, b.unit};
                    step.values = static_cast<ValueSet>(ValueBit(x) | ValueBit(z));
                    best = std::move(step);
                    break;
                }
                if (best && best->baseCells.size() == a.cells.size() + b.cells.size()) {
                    break;
                }
            }
        }
    }
    return best;
}

} // namespace game::inline engine::inline hints
