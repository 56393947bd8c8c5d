// Finned X-wing, swordfish and jellyfish: a fish but for fins in one box, removing only from the
// cells that see every fin.
#include "game/engine/hints/combinations.h"
#include "game/engine/hints/fish_lines.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {

// `size` base lines (rows, or columns) whose places for a value lie in `size` cross lines but for
// one or more fins, all in one box. Were no fin the value, the base lines would be a plain fish and
// the value would leave the rest of the cross lines; were a fin the value, it would leave every
// cell seeing that fin. So the value leaves the cells of the cross lines, outside the base lines,
// that see every fin. A base line may keep a single place in the cross lines beside its fins (the
// fish players call sashimi): the reasoning is the same. The step lists the base lines' places
// (fins included), the units as base lines then cross lines (like a plain fish), and the fins as
// chain links, off.
std::optional<Step> FindFinnedFish(const Board& board, int size) {
    const GridGeometry& geometry = board.geometry();
    const int n = geometry.size();
    for (int v = 1; v <= n; ++v) {
        const ValueSet bit = ValueBit(v);
        for (int orientation = 0; orientation < 2; ++orientation) {
            // Fins lie in one box, so across one box's width (rows) or height (columns) at most.
            const int finSpan = orientation == 0 ? geometry.boxWidth() : geometry.boxHeight();
            const FishLines fish(board, orientation, bit, 2, size + finSpan);
            // The cross lines of each band of boxes across the base lines: fins in one box lie in
            // one band, so the places outside some band must fit the cross lines alone.
            std::vector<ValueSet> bands;
            for (int first = 0; first < n; first += finSpan) {
                bands.push_back(static_cast<ValueSet>(((1u << finSpan) - 1) << first));
            }
            const std::vector<int>& lines = fish.lines();
            const std::vector<ValueSet>& spots = fish.spots();
            std::optional<Step> found;
            VisitCombinations(
                static_cast<int>(lines.size()), size, [&](const std::vector<int>& pick) {
                    ValueSet covered = 0;
                    for (int i : pick) {
                        covered |= spots[i];
                    }
                    if (std::popcount(covered) <= size || std::popcount(covered) > size + finSpan) {
                        return false; // a plain fish, or less; or too many places for fins in a box
                    }
                    if (std::none_of(bands.begin(), bands.end(), [&](ValueSet band) {
                            return std::popcount(static_cast<ValueSet>(covered & ~band)) <= size;
                        })) {
                        return false;
                    }
                    std::vector<int> acrossLines;
                    for (int across = 0; across < n; ++across) {
                        if (covered & (1u << across)) {
                            acrossLines.push_back(across);
                        }
                    }
                    return VisitCombinations(
                        static_cast<int>(acrossLines.size()), size,
                        [&](const std::vector<int>& coverPick) {
                            // The cross lines are picked from those the base lines cover, so each
                            // holds a place of them and some place is left for a fin.
                            ValueSet cover = 0;
                            for (int i : coverPick) {
                                cover |= static_cast<ValueSet>(1u << acrossLines[i]);
                            }
                            const ValueSet finLines = static_cast<ValueSet>(covered & ~cover);
                            if (std::none_of(bands.begin(), bands.end(),
                                             [&](ValueSet band) { return !(finLines & ~band); })) {
                                return false;
                            }
                            std::vector<int> fins;
                            for (int i : pick) {
                                // Every base line keeps a place in the cross lines.
                                if (!(spots[i] & cover)) {
                                    return false;
                                }
                                for (int across = 0; across < n; ++across) {
                                    if ((spots[i] & ~cover) & (1u << across)) {
                                        fins.push_back(fish.cellAt(lines[i], across));
                                    }
                                }
                            }
                            const int finBox = geometry.boxOf(fins.front());
                            for (int fin : fins) {
                                if (geometry.boxOf(fin) != finBox) {
                                    return false;
                                }
                            }
                            Step step;
                            for (int line = 0; line < n; ++line) {
                                for (int across = 0; across < n && !fish.Picked(pick, line);
                                     ++across) {
                                    const int cell = fish.cellAt(line, across);
                                    if (!(cover & (1u << across)) ||
                                        !(board.candidates(cell) & bit)) {
                                        continue;
                                    }
                                    const bool seesFins =
                                        std::all_of(fins.begin(), fins.end(), [&](int fin) {
                                            return geometry.Sees(cell, fin);
                                        });
                                    if (seesFins) {
                                        step.eliminations.push_back({cell, bit});
                                    }
                                }
                            }
                            if (step.eliminations.empty()) {
                                return false;
                            }
                            static constexpr Technique FINNED[] = {Technique::FinnedXWing,
                                                                   Technique::FinnedSwordfish,
                                                                   Technique::FinnedJellyfish};
                            step.technique = FINNED[size - 2];
                            step.values = bit;
                            fish.Describe(pick, cover, step);
                            for (int fin : fins) {
                                step.chain.push_back({fin, v, false});
                            }
                            found = step;
                            return true;
                        });
                });
            if (found) {
                return found;
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
