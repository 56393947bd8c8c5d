// Naked and hidden pairs, triples and quads, looked for unit by unit, naked first.
#include "game/engine/hints/combinations.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {
namespace {

Technique NakedOfSize(int size) {
    static constexpr Technique NAKED[] = {Technique::NakedPair, Technique::NakedTriple,
                                          Technique::NakedQuad};
    return NAKED[size - 2];
}

Technique HiddenOfSize(int size) {
    static constexpr Technique HIDDEN[] = {Technique::HiddenPair, Technique::HiddenTriple,
                                           Technique::HiddenQuad};
    return HIDDEN[size - 2];
}

// `size` open cells of the unit whose candidates together are `size` values: those values leave
// the unit's other cells. Only cells with at most `size` candidates can be among them, so only
// those are combined, in the unit's order.
std::optional<Step> NakedSubset(const Board& board, int unit, const std::vector<int>& open,
                                int size) {
    std::vector<int> few;
    for (int cell : open) {
        if (std::popcount(board.candidates(cell)) <= size) {
            few.push_back(cell);
        }
    }
    std::optional<Step> found;
    VisitCombinations(static_cast<int>(few.size()), size, [&](const std::vector<int>& pick) {
        ValueSet together = 0;
        for (int i : pick) {
            together |= board.candidates(few[i]);
        }
        if (std::popcount(together) != size) {
            return false;
        }
        auto picked = [&](int cell) {
            return std::any_of(pick.begin(), pick.end(), [&](int i) { return few[i] == cell; });
        };
        Step step;
        for (int cell : open) {
            const ValueSet lost = board.candidates(cell) & together;
            if (lost && !picked(cell)) {
                step.eliminations.push_back({cell, lost});
            }
        }
        if (step.eliminations.empty()) {
            return false;
        }
        step.technique = NakedOfSize(size);
        for (int i : pick) {
            step.baseCells.push_back(few[i]);
        }
        step.units = {unit};
        step.values = together;
        found = step;
        return true;
    });
    return found;
}

// `size` values that together fit only `size` cells of the unit: those cells hold nothing else.
// Only values with at most `size` places can be among them, so only those are combined.
std::optional<Step> HiddenSubset(const Board& board, int unit, const std::vector<int>& open,
                                 int size) {
    std::vector<int> values;
    for (int v = 1; v <= board.geometry().size(); ++v) {
        const auto places = std::count_if(open.begin(), open.end(), [&](int cell) {
            return (board.candidates(cell) & ValueBit(v)) != 0;
        });
        if (places > 0 && places <= size) {
            values.push_back(v);
        }
    }
    std::optional<Step> found;
    VisitCombinations(static_cast<int>(values.size()), size, [&](const std::vector<int>& pick) {
        ValueSet chosen = 0;
        for (int i : pick) {
            chosen |= ValueBit(values[i]);
        }
        auto holds = [&](int cell) { return (board.candidates(cell) & chosen) != 0; };
        if (std::count_if(open.begin(), open.end(), holds) != size) {
            return false;
        }
        Step step;
        for (int cell : open) {
            const ValueSet lost = board.candidates(cell) & static_cast<ValueSet>(~chosen);
            if (holds(cell)) {
                step.baseCells.push_back(cell);
                if (lost) {
                    step.eliminations.push_back({cell, lost});
                }
            }
        }
        if (step.eliminations.empty()) {
            return false;
        }
        step.technique = HiddenOfSize(size);
        step.units = {unit};
        step.values = chosen;
        found = step;
        return true;
    });
    return found;
}

} // namespace

std::optional<Step> FindSubset(const Board& board, int size) {
    const auto& units = board.geometry().units();
    for (int u = 0; u < static_cast<int>(units.size()); ++u) {
        std::vector<int> open;
        for (int cell : units[u]) {
            if (!board.value(cell)) {
                open.push_back(cell);
            }
        }
        if (static_cast<int>(open.size()) <= size) {
            continue;
        }
        if (std::optional<Step> naked = NakedSubset(board, u, open, size)) {
            return naked;
        }
        if (std::optional<Step> hidden = HiddenSubset(board, u, open, size)) {
            return hidden;
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
