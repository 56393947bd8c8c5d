// XY-chains: two-value cells each seeing the next, searched breadth first for the fewest cells.
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {
namespace {

// The longest chain looked for, in cells.
constexpr int MAX_CELLS = 12;

} // namespace

// Two-value cells in a row, each seeing the next and sharing a value with it: if the first is not
// z it is its other value, so the second is not that value but its own other value, and so on to
// a last cell that is then z. So one of the first and the last is z, and z leaves every cell that
// sees both. At least three cells; of all chains that remove something the one with the fewest
// cells is taken (value z ascending, then first cell, then last cell in reading order). The chain
// lists, per cell, the value it loses (off) and the value it then holds (on).
std::optional<Step> FindXYChain(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const int cells = geometry.cells();
    const int n = geometry.size();
    auto isPair = [&](int cell) {
        return !board.value(cell) && std::popcount(board.candidates(cell)) == 2;
    };
    std::optional<Step> best;
    int bestCells = MAX_CELLS + 1;
    // States: cell * (n + 1) + the value the cell holds at that point of the chain.
    auto stateOf = [&](int cell, int value) { return cell * (n + 1) + value; };
    for (int z = 1; z <= n; ++z) {
        const ValueSet zBit = ValueBit(z);
        for (int start = 0; start < cells; ++start) {
            if (!isPair(start) || !(board.candidates(start) & zBit)) {
                continue;
            }
            const int startOn =
                std::countr_zero(static_cast<ValueSet>(board.candidates(start) & ~zBit)) + 1;
            std::vector<int> parent(cells * (n + 1), -2);
            std::vector<int> length(cells * (n + 1), 0);
            std::vector<int> frontier = {stateOf(start, startOn)};
            parent[frontier[0]] = -1;
            length[frontier[0]] = 1;
            while (!frontier.empty()) {
                std::vector<int> next;
                for (int state : frontier) {
                    const int cell = state / (n + 1);
                    const int held = state % (n + 1);
                    if (length[state] + 1 > std::min(bestCells - 1, MAX_CELLS)) {
                        continue;
                    }
                    for (int peer : geometry.peers(cell)) {
                        if (!isPair(peer) || !(board.candidates(peer) & ValueBit(held))) {
                            continue;
                        }
                        const int other = std::countr_zero(static_cast<ValueSet>(
                                              board.candidates(peer) & ~ValueBit(held))) +
                                          1;
                        const int to = stateOf(peer, other);
                        if (parent[to] == -2) {
                            parent[to] = state;
                            length[to] = length[state] + 1;
                            next.push_back(to);
                        }
                    }
                }
                std::vector<int> ends;
                for (int state : next) {
                    if (state % (n + 1) == z && state / (n + 1) != start && length[state] >= 3) {
                        ends.push_back(state / (n + 1));
                    }
                }
                std::sort(ends.begin(), ends.end());
                for (int end : ends) {
                    std::vector<Elimination> gone = SeeingBoth(board, start, end, zBit);
                    std::vector<int> path;
                    for (int state = stateOf(end, z); state >= 0; state = parent[state]) {
                        path.insert(path.begin(), state);
                    }
                    std::vector<int> pathCells;
                    for (int state : path) {
                        pathCells.push_back(state / (n + 1));
                    }
                    std::vector<int> sorted = pathCells;
                    std::sort(sorted.begin(), sorted.end());
                    if (gone.empty() ||
                        std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
                        continue;
                    }
                    Step step;
                    step.technique = Technique::XYChain;
                    step.values = zBit;
                    step.eliminations = std::move(gone);
                    step.baseCells = pathCells;
                    for (int state : path) {
                        const int cell = state / (n + 1);
                        const int held = state % (n + 1);
                        const int lost = std::countr_zero(static_cast<ValueSet>(
                                             board.candidates(cell) & ~ValueBit(held))) +
                                         1;
                        step.chain.push_back({cell, lost, false});
                        step.chain.push_back({cell, held, true});
                    }
                    best = std::move(step);
                    bestCells = static_cast<int>(path.size());
                    break;
                }
                frontier = std::move(next);
            }
        }
    }
    return best;
}

} // namespace game::inline engine::inline hints
