// Pointing and claiming: a value whose places in a box all lie in one line, or in a line all in
// one box, leaves the rest of that line or box.
#include "game/engine/hints/techniques.h"

#include <algorithm>

namespace gridlark {
namespace {

bool InUnit(const std::vector<int>& unit, int cell) {
    return std::find(unit.begin(), unit.end(), cell) != unit.end();
}

} // namespace

// A value whose places in one unit all lie in a second unit leaves the rest of the second: from a
// box into a line it points, from a line into a box it claims.
std::optional<Step> FindLockedCandidates(const Board& board) {
    const int n = board.geometry().size();
    const auto& units = board.geometry().units();
    for (int u = 0; u < 3 * n; ++u) {
        for (int v = 1; v <= n; ++v) {
            const ValueSet bit = ValueBit(v);
            std::vector<int> cells;
            for (int cell : units[u]) {
                if (board.candidates(cell) & bit) {
                    cells.push_back(cell);
                }
            }
            if (cells.size() < 2) {
                continue;
            }
            for (int other = 0; other < 3 * n; ++other) {
                const bool holdsAll = std::all_of(cells.begin(), cells.end(), [&](int cell) {
                    return InUnit(units[other], cell);
                });
                if (other == u || !holdsAll) {
                    continue;
                }
                Step step;
                for (int cell : units[other]) {
                    if (!InUnit(units[u], cell) && (board.candidates(cell) & bit)) {
                        step.eliminations.push_back({cell, bit});
                    }
                }
                if (!step.eliminations.empty()) {
                    step.technique = board.geometry().unitKind(u) == GridGeometry::UnitKind::Box
                                         ? Technique::Pointing
                                         : Technique::Claiming;
                    step.baseCells = cells;
                    step.units = {u, other};
                    step.values = bit;
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace gridlark
