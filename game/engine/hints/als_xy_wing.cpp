// Three almost locked sets, one joined to each of the others by a value only one of the two can
// hold (ALS-XY-wing).
#include "game/engine/hints/almost_locked_sets.h"
#include "game/engine/hints/techniques.h"

namespace game::inline engine::inline hints {
namespace {

// Three sets of more cells take more words than a hint below the grid has room for.
constexpr std::size_t MAX_WING_CELLS = 5;

// The first x, y and z (ascending) that make the wing remove something, A told first.
std::optional<Step> Wing(const Board& board, const AlmostLockedSet& pivot, const RestrictedLink& a,
                         const RestrictedLink& b) {
    const int size = board.geometry().size();
    const ValueSet zs = a.set->values & b.set->values;
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            if (x == y || !(a.restricted & ValueBit(x)) || !(b.restricted & ValueBit(y))) {
                continue;
            }
            for (int z = 1; z <= size; ++z) {
                if (z == x || z == y || !(zs & ValueBit(z))) {
                    continue;
                }
                Step step;
                step.eliminations = SeeingEveryPlace(board, {a.set, b.set}, z);
                if (step.eliminations.empty()) {
                    continue;
                }
                const AlmostLockedSet& first = x < y ? *a.set : *b.set;
                const AlmostLockedSet& second = x < y ? *b.set : *a.set;
                step.technique = Technique::AlsXyWing;
                step.baseCells = pivot.cells;
                for (const AlmostLockedSet* set : {&first, &second}) {
                    step.baseCells.insert(step.baseCells.end(), set->cells.begin(),
                                          set->cells.end());
                }
                step.setSizes = {pivot.cells.size(), first.cells.size(), second.cells.size()};
                step.units = {pivot.unit, first.unit, second.unit};
                step.values = static_cast<ValueSet>(ValueBit(x) | ValueBit(y) | ValueBit(z));
                return step;
            }
        }
    }
    return std::nullopt;
}

} // namespace

// A pivot set joined to a set A by x and to a set B by y, x and y restricted (each in one of the
// two sets it joins at most), and a value z of both A and B. Were z in neither, A would be filled
// by its other values, x among them, and B by y; the pivot, holding neither, would have too few
// values for its cells. So z lies in A or B and leaves every cell outside them that sees all its
// places in both. The set joined by the lower of x and y is told first. The fewest cells win, then
// the first found (pivots in the order of the sets, smaller first).
std::optional<Step> FindAlsXyWing(const Board& board) {
    const std::vector<AlmostLockedSet> sets = AlmostLockedSets(board);
    std::optional<Step> best;
    for (const AlmostLockedSet& pivot : sets) {
        // The third set has a cell at least.
        const std::vector<RestrictedLink> neighbours =
            RestrictedLinks(board, sets, pivot, MAX_WING_CELLS - 1);
        for (std::size_t i = 0; i < neighbours.size(); ++i) {
            for (std::size_t j = i + 1; j < neighbours.size(); ++j) {
                const AlmostLockedSet& a = *neighbours[i].set;
                const AlmostLockedSet& b = *neighbours[j].set;
                const std::size_t cells = pivot.cells.size() + a.cells.size() + b.cells.size();
                if (cells > MAX_WING_CELLS || (best && cells >= best->baseCells.size()) ||
                    !(a.values & b.values) || SharesACell(a, b)) {
                    continue;
                }
                if (std::optional<Step> step = Wing(board, pivot, neighbours[i], neighbours[j])) {
                    best = std::move(step);
                }
            }
        }
    }
    return best;
}

} // namespace game::inline engine::inline hints
