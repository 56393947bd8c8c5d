// X-chains on one value, searched breadth first for the fewest strong links; two links make a
// turbot fish.
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {
namespace {

// The longest chain looked for, in strong links.
constexpr int MAX_STRONG_LINKS = 8;

} // namespace

// A chain on one value from a cell `start` to a cell `end`, strong and weak links alternating,
// strong first and last: if `start` does not hold the value, its strong partner does, so that
// one's weak neighbour does not, so its strong partner does... and `end` does. So one of `start`
// and `end` holds the value, and it leaves every cell that sees both. Of all such chains that
// remove something, the one with the fewest strong links is taken (values ascending, then start
// cell, then end cell in reading order); two strong links make a turbot fish.
std::optional<Step> FindXChain(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const int cells = geometry.cells();
    std::optional<Step> best;
    int bestLinks = MAX_STRONG_LINKS + 1;
    for (int v = 1; v <= geometry.size(); ++v) {
        const ValueSet bit = ValueBit(v);
        const std::vector<std::vector<int>> partners = StrongPartners(board, bit);
        for (int start = 0; start < cells; ++start) {
            if (partners[start].empty()) {
                continue;
            }
            // States: 2 * cell + (1 if the cell holds the value at that point, 0 if not).
            std::vector<int> parent(2 * cells, -2);
            std::vector<int> depth(2 * cells, 0); // strong links so far
            std::vector<int> frontier = {2 * start};
            parent[2 * start] = -1;
            while (!frontier.empty()) {
                std::vector<int> next;
                for (int state : frontier) {
                    const int cell = state / 2;
                    if (state % 2 == 0) {
                        // Off: the strong partners are on.
                        if (depth[state] + 1 > std::min(bestLinks - 1, MAX_STRONG_LINKS)) {
                            continue;
                        }
                        for (int partner : partners[cell]) {
                            const int on = 2 * partner + 1;
                            if (parent[on] == -2) {
                                parent[on] = state;
                                depth[on] = depth[state] + 1;
                                next.push_back(on);
                            }
                        }
                    } else {
                        // On: every other cell that sees it and has the value is off.
                        for (int peer : geometry.peers(cell)) {
                            const int off = 2 * peer;
                            if ((board.candidates(peer) & bit) && parent[off] == -2) {
                                parent[off] = state;
                                depth[off] = depth[state];
                                next.push_back(off);
                            }
                        }
                    }
                }
                // Ends reached at this depth, in reading order.
                std::vector<int> ends;
                for (int state : next) {
                    if (state % 2 == 1 && state / 2 != start && depth[state] >= 2) {
                        ends.push_back(state / 2);
                    }
                }
                std::sort(ends.begin(), ends.end());
                for (int end : ends) {
                    const int links = depth[2 * end + 1];
                    if (links >= bestLinks) {
                        continue;
                    }
                    std::vector<Elimination> gone = SeeingBoth(board, start, end, bit);
                    if (gone.empty()) {
                        continue;
                    }
                    Step step;
                    std::vector<bool> used(cells, false);
                    bool simple = true;
                    for (int state = 2 * end + 1; state >= 0; state = parent[state]) {
                        simple = simple && !used[state / 2];
                        used[state / 2] = true;
                    }
                    if (!simple) {
                        continue; // a chain through one cell twice is left to simpler reasoning
                    }
                    step.technique = links == 2 ? Technique::TurbotFish : Technique::XChain;
                    step.values = bit;
                    step.eliminations = std::move(gone);
                    for (int state = 2 * end + 1; state >= 0; state = parent[state]) {
                        step.chain.insert(step.chain.begin(), {state / 2, v, state % 2 == 1});
                        step.baseCells.insert(step.baseCells.begin(), state / 2);
                    }
                    best = std::move(step);
                    bestLinks = links;
                    break;
                }
                frontier = std::move(next);
            }
        }
    }
    return best;
}

} // namespace game::inline engine::inline hints
