// X-wing, swordfish and jellyfish: base lines whose places for a value cover as many cross lines.
#include "game/engine/hints/combinations.h"
#include "game/engine/hints/fish_lines.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {

// `size` base lines (rows, or columns) whose places for a value all lie in `size` cross lines:
// the value leaves every other cell of those cross lines.
std::optional<Step> FindFish(const Board& board, int size) {
    const int n = board.geometry().size();
    for (int v = 1; v <= n; ++v) {
        const ValueSet bit = ValueBit(v);
        for (int orientation = 0; orientation < 2; ++orientation) {
            const FishLines fish(board, orientation, bit, 2, size);
            const std::vector<int>& lines = fish.lines();
            const std::vector<ValueSet>& spots = fish.spots();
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
                    Step step;
                    for (int line = 0; line < n; ++line) {
                        for (int across = 0; across < n && !fish.Picked(pick, line); ++across) {
                            const int cell = fish.cellAt(line, across);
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
                    fish.Describe(pick, covered, step);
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

} // namespace game::inline engine::inline hints
