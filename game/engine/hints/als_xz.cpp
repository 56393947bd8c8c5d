// Two almost locked sets joined by a value only one of them can hold (ALS-XZ).
#include "game/engine/hints/almost_locked_sets.h"
#include "game/engine/hints/techniques.h"

#include <bit>

namespace game::inline engine::inline hints {
namespace {

// Two sets of more cells take more words than a hint below the grid has room for.
constexpr std::size_t MAX_PAIR_CELLS = 4;

// The step found rests on these two sets.
bool Found(const std::optional<Step>& best, const AlmostLockedSet& a, const AlmostLockedSet& b) {
    return best && best->baseCells.size() == a.cells.size() + b.cells.size();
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
            if (std::popcount(common) < 2) {
                continue;
            }
            const ValueSet restricted = RestrictedCommon(board, a, b);
            for (int x = 1; x <= geometry.size() && !Found(best, a, b); ++x) {
                if (!(restricted & ValueBit(x))) {
                    continue;
                }
                for (int z = 1; z <= geometry.size(); ++z) {
                    if (z == x || !(common & ValueBit(z))) {
                        continue;
                    }
                    Step step;
                    step.eliminations = SeeingEveryPlace(board, {&a, &b}, z);
                    if (step.eliminations.empty()) {
                        continue;
                    }
                    step.technique = Technique::AlsXz;
                    step.baseCells = a.cells;
                    step.setSizes = {a.cells.size(), b.cells.size()};
                    step.baseCells.insert(step.baseCells.end(), b.cells.begin(), b.cells.end());
                    step.units = {a.unit, b.unit};
                    step.values = static_cast<ValueSet>(ValueBit(x) | ValueBit(z));
                    best = std::move(step);
                    break;
                }
            }
        }
    }
    return best;
}

} // namespace game::inline engine::inline hints
