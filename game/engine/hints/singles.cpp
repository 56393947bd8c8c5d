// Naked and hidden singles: a cell with one candidate left, a value with one place left in a
// unit.
#include "game/engine/hints/techniques.h"

#include <bit>

namespace game::inline engine::inline hints {

// An empty cell with one candidate left.
std::optional<Step> FindNakedSingle(const Board& board) {
    for (int cell = 0; cell < board.geometry().cells(); ++cell) {
        const ValueSet candidates = board.candidates(cell);
        if (!board.value(cell) && std::popcount(candidates) == 1) {
            Step step;
            step.technique = Technique::NakedSingle;
            step.placedCell = cell;
            step.placedValue = std::countr_zero(candidates) + 1;
            step.values = candidates;
            return step;
        }
    }
    return std::nullopt;
}

// A value with one place left in a unit.
std::optional<Step> FindHiddenSingle(const Board& board) {
    const auto& units = board.geometry().units();
    for (int u = 0; u < static_cast<int>(units.size()); ++u) {
        for (int v = 1; v <= board.geometry().size(); ++v) {
            int where = -1, count = 0;
            for (int cell : units[u]) {
                if (board.candidates(cell) & ValueBit(v)) {
                    where = cell;
                    ++count;
                }
            }
            if (count == 1) {
                Step step;
                step.technique = Technique::HiddenSingle;
                step.placedCell = where;
                step.placedValue = v;
                step.values = ValueBit(v);
                step.units = {u};
                step.baseCells = units[u];
                return step;
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
