// W-wing: two matching two-value cells tied by a strong link on one of their values.
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"

#include <bit>

namespace game::inline engine::inline hints {

// Two cells that can only be x or y and do not see each other, and a strong link on x from a cell
// seeing the first to a cell seeing the second: were neither y, both would be x and the linked
// unit would have no place left for x. So one of them is y, and y leaves every cell that sees
// both. The step lists the two cells, then the linked cells (the one seeing the first cell
// first); `units` holds the linked unit and `values` is {x, y}.
std::optional<Step> FindWWing(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    auto isPair = [&](int cell) {
        return !board.value(cell) && std::popcount(board.candidates(cell)) == 2;
    };
    std::vector<std::vector<StrongLink>> linksOf(geometry.size() + 1);
    for (int v = 1; v <= geometry.size(); ++v) {
        linksOf[v] = StrongLinksOf(board, ValueBit(v));
    }
    for (int first = 0; first < geometry.cells(); ++first) {
        if (!isPair(first)) {
            continue;
        }
        const ValueSet pair = board.candidates(first);
        for (int second = first + 1; second < geometry.cells(); ++second) {
            if (board.candidates(second) != pair || !isPair(second) ||
                geometry.Sees(first, second)) {
                continue;
            }
            for (ValueSet x :
                 {static_cast<ValueSet>(pair & -pair), static_cast<ValueSet>(pair & (pair - 1))}) {
                const ValueSet y = pair & static_cast<ValueSet>(~x);
                for (const StrongLink& link : linksOf[std::countr_zero(x) + 1]) {
                    for (auto [near, far] :
                         {std::pair{link.a, link.b}, std::pair{link.b, link.a}}) {
                        if (near == first || near == second || far == first || far == second ||
                            !geometry.Sees(near, first) || !geometry.Sees(far, second)) {
                            continue;
                        }
                        Step step;
                        step.eliminations = SeeingBoth(board, first, second, y);
                        if (step.eliminations.empty()) {
                            continue;
                        }
                        step.technique = Technique::WWing;
                        step.baseCells = {first, second, near, far};
                        step.units = {link.unit};
                        step.values = pair;
                        return step;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
