#include "game/engine/hints/combinations.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace gridlark {

// `size` base lines (rows, or columns) whose places for a value all lie in `size` cross lines:
// the value leaves every other cell of those cross lines.
std::optional<Step> FindFish(const Board& board, int size) {
    const int n = board.geometry().size();
    for (int v = 1; v <= n; ++v) {
        const ValueSet bit = ValueBit(v);
        for (int orientation = 0; orientation < 2; ++orientation) {
            auto cellAt = [&](int line, int across) {
                return orientation == 0 ? board.geometry().cellAt(line, across)
                                        : board.geometry().cellAt(across, line);
            };
            std::vector<int> lines;
            std::vector<ValueSet> spots;
            for (int line = 0; line < n; ++line) {
                ValueSet where = 0;
                for (int across = 0; across < n; ++across) {
                    if (board.candidates(cellAt(line, across)) & bit) {
                        where |= static_cast<ValueSet>(1u << across);
                    }
                }
                const int count = std::popcount(where);
                if (count >= 2 && count <= size) {
                    lines.push_back(line);
                    spots.push_back(where);
                }
            }
            std::optional<Step> found;
            VisitCombinations(
                static_cast<int>(lines.size()), size, [&](const std::vector<int>& pick) {
                    ValueSet covered = 0;
                    for (int i : pick) {
                        covered |= spots[i];
                    }
                    if (std::popcount(covered) != size) {
                        return false;
                    }
                    auto isBase = [&](int line) {
                        return std::any_of(pick.begin(), pick.end(),
                                           [&](int i) { return lines[i] == line; });
                    };
                    Step step;
                    for (int line = 0; line < n; ++line) {
                        for (int across = 0; across < n && !isBase(line); ++across) {
                            const int cell = cellAt(line, across);
                            if ((covered & (1u << across)) && (board.candidates(cell) & bit)) {
                                step.eliminations.push_back({cell, bit});
                            }
                        }
                    }
                    if (step.eliminations.empty()) {
                        return false;
                    }
                    static constexpr Technique FISH[] = {Technique::XWing, Technique::Swordfish,
                                                         Technique::Jellyfish};
                    step.technique = FISH[size - 2];
                    step.values = bit;
                    // Base lines, then cross lines, as unit indices: rows are units 0..n-1,
                    // columns n..2n-1.
                    const int baseUnits = orientation == 0 ? 0 : n;
                    const int crossUnits = orientation == 0 ? n : 0;
                    for (int i : pick) {
                        step.units.push_back(baseUnits + lines[i]);
                        for (int across = 0; across < n; ++across) {
                            if (spots[i] & (1u << across)) {
                                step.baseCells.push_back(cellAt(lines[i], across));
                            }
                        }
                    }
                    for (int across = 0; across < n; ++across) {
                        if (covered & (1u << across)) {
                            step.units.push_back(crossUnits + across);
                        }
                    }
                    found = step;
                    return true;
                });
            if (found) {
                return found;
            }
        }
    }
    return std::nullopt;
}

} // namespace gridlark
