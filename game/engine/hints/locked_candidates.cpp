// Pointing and claiming: a value whose places in a box all lie in one line, or in a line all in
// one box, leaves the rest of that line or box.
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <array>
#include <span>

namespace game::inline engine::inline hints {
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
            // The places of v in u, kept off the heap: this runs inside every nested forcing
            // branch.
            std::array<int, 16> places{};
            std::size_t count = 0;
            for (int cell : units[u]) {
                if ((board.candidates(cell) & bit) && count < places.size()) {
                    places[count++] = cell;
                }
            }
            if (count < 2) {
                continue;
            }
            const std::span<const int> cells(places.data(), count);
            // A unit holding every place holds the first, so it is one of the first place's row,
            // column and box, which come in unit order.
            const std::array<int, 3> around = board.geometry().unitsOf(cells.front());
            for (std::size_t kind = 0; kind < around.size(); ++kind) {
                const int other = around[kind];
                const bool holdsAll = std::all_of(cells.begin(), cells.end(), [&](int cell) {
                    return board.geometry().unitsOf(cell)[kind] == other;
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
                    step.baseCells.assign(cells.begin(), cells.end());
                    step.units = {u, other};
                    step.values = bit;
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
